package android.util;

import java.util.ArrayList;
import java.util.List;

/**
 * The platform log, as the app's Java part writes to it: each line goes to the standard
 * error stream as "tag: message", where the desktop host's own log goes too, and is kept
 * so that a test can read what the Java side logged. Any thread.
 */
public final class Log {
    private static final List<String> lines = new ArrayList<>();

    private Log() {}

    public static int w(String tag, String message) { return write(tag, message); }

    public static int e(String tag, String message) { return write(tag, message); }

    /** The messages logged so far, oldest first, without their tags. For tests. */
    public static synchronized String[] recordedLines() { return lines.toArray(new String[0]); }

    public static synchronized void clearRecordedLines() { lines.clear(); }

    private static synchronized int write(String tag, String message) {
        lines.add(message);
        String line = tag + ": " + message;
        System.err.println(line);
        return line.length();
    }
}
