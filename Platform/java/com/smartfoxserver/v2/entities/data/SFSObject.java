package com.smartfoxserver.v2.entities.data;

import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

/** A string-keyed map of typed values, the SmartFox object. */
public class SFSObject {
    private final Map<String, SFSDataWrapper> data = new TreeMap<>();

    public SFSObject() {
    }

    public static SFSObject newInstance() {
        return new SFSObject();
    }

    public SFSDataWrapper get(String key) {
        return data.get(key);
    }

    public void put(String key, SFSDataWrapper wrapper) {
        if (key == null || wrapper == null) {
            throw new IllegalArgumentException("SFSObject.put needs a key and a value");
        }
        data.put(key, wrapper);
    }

    public boolean containsKey(String key) {
        return data.containsKey(key);
    }

    public Set<String> getKeys() {
        return data.keySet();
    }

    public int size() {
        return data.size();
    }

    public void putInt(String key, int value) {
        put(key, new SFSDataWrapper(SFSDataType.INT, value));
    }

    public void putLong(String key, long value) {
        put(key, new SFSDataWrapper(SFSDataType.LONG, value));
    }

    public void putUtfString(String key, String value) {
        put(key, new SFSDataWrapper(SFSDataType.UTF_STRING, value));
    }

    public void putBool(String key, boolean value) {
        put(key, new SFSDataWrapper(SFSDataType.BOOL, value));
    }

    public void putSFSObject(String key, SFSObject value) {
        put(key, new SFSDataWrapper(SFSDataType.SFS_OBJECT, value));
    }

    public void putSFSArray(String key, SFSArray value) {
        put(key, new SFSDataWrapper(SFSDataType.SFS_ARRAY, value));
    }

    /** The entry's wrapped object, or null. */
    public Object getObject(String key) {
        SFSDataWrapper wrapper = data.get(key);
        return wrapper == null ? null : wrapper.getObject();
    }

    public String getUtfString(String key) {
        Object value = getObject(key);
        return value instanceof String ? (String) value : null;
    }

    /** Keys in sorted order, so the text is the same whatever order they were put in. */
    @Override
    public String toString() {
        StringBuilder text = new StringBuilder("{");
        boolean first = true;
        for (Map.Entry<String, SFSDataWrapper> entry : data.entrySet()) {
            if (!first) {
                text.append(", ");
            }
            first = false;
            text.append(entry.getKey()).append(": ").append(entry.getValue());
        }
        return text.append('}').toString();
    }
}
