package com.smartfoxserver.v2.entities.data;

import java.util.ArrayList;
import java.util.List;

/** An ordered list of typed values, the SmartFox array. */
public class SFSArray {
    private final List<SFSDataWrapper> data = new ArrayList<>();

    public SFSArray() {
    }

    public static SFSArray newInstance() {
        return new SFSArray();
    }

    public SFSDataWrapper get(int index) {
        return data.get(index);
    }

    public void add(SFSDataWrapper wrapper) {
        if (wrapper == null) {
            throw new IllegalArgumentException("SFSArray.add needs a value");
        }
        data.add(wrapper);
    }

    public int size() {
        return data.size();
    }

    @Override
    public String toString() {
        StringBuilder text = new StringBuilder("[");
        for (int i = 0; i < data.size(); ++i) {
            if (i > 0) {
                text.append(", ");
            }
            text.append(data.get(i));
        }
        return text.append(']').toString();
    }
}
