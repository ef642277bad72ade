package ru.dremolin.kvr;

import engine.EngineActivity;

import java.util.ArrayList;
import java.util.List;

/**
 * The app's activity, standing in for the phone's: the native side calls its methods,
 * and each call is recorded so a test can check what arrived. The record is shared by
 * all instances and safe to read from any thread.
 */
public class AppActivity extends EngineActivity {
    private static final List<String> calls = new ArrayList<>();

    /** Creates the activity and starts it as the system would. */
    public static AppActivity launch(String libraryPath, int width, int height,
                                     String resourceRoot, String writablePath) {
        AppActivity activity = new AppActivity();
        activity.onCreate(libraryPath, width, height, resourceRoot, writablePath);
        return activity;
    }

    /** Sends a report to the crash reporter; here it is only recorded. */
    public void crashlyticsLogError(String text) {
        record("crashlyticsLogError:" + text);
    }

    public static synchronized String[] recordedCalls() {
        return calls.toArray(new String[0]);
    }

    public static synchronized void clearRecordedCalls() {
        calls.clear();
    }

    static synchronized void record(String call) {
        calls.add(call);
    }
}
