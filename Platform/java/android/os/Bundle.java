package android.os;

import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

/** The platform's string-keyed bag of values; the bridges only ever put and get strings. */
public final class Bundle {
    private final Map<String, Object> values = new TreeMap<>();

    public Bundle() {
    }

    public void putString(String key, String value) {
        values.put(key, value);
    }

    /** The string under the key; null when absent or not a string. */
    public String getString(String key) {
        Object value = values.get(key);
        return value instanceof String ? (String) value : null;
    }

    public Set<String> keySet() {
        return values.keySet();
    }

    public int size() {
        return values.size();
    }

    public boolean containsKey(String key) {
        return values.containsKey(key);
    }

    @Override
    public String toString() {
        return "Bundle" + values;
    }
}
