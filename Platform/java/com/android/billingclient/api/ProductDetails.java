package com.android.billingclient.api;

/**
 * A store product as the billing library describes it, standing in for the library's
 * class with the getters the native store service reads. Immutable.
 */
public final class ProductDetails {
    /** The price of a product bought once. */
    public static final class OneTimePurchaseOfferDetails {
        private final String formattedPrice;
        private final long priceAmountMicros;
        private final String priceCurrencyCode;

        public OneTimePurchaseOfferDetails(String formattedPrice, long priceAmountMicros, String priceCurrencyCode) {
            this.formattedPrice = formattedPrice;
            this.priceAmountMicros = priceAmountMicros;
            this.priceCurrencyCode = priceCurrencyCode;
        }

        public String getFormattedPrice() {
            return formattedPrice;
        }

        public long getPriceAmountMicros() {
            return priceAmountMicros;
        }

        public String getPriceCurrencyCode() {
            return priceCurrencyCode;
        }
    }

    private final String productId;
    private final String productType;
    private final String title;
    private final String name;
    private final String description;
    private final OneTimePurchaseOfferDetails oneTimePurchaseOfferDetails;

    /** `offer` may be null: a product sold otherwise than once. */
    public ProductDetails(String productId, String productType, String title, String name, String description,
                          OneTimePurchaseOfferDetails offer) {
        this.productId = productId;
        this.productType = productType;
        this.title = title;
        this.name = name;
        this.description = description;
        this.oneTimePurchaseOfferDetails = offer;
    }

    public String getProductId() {
        return productId;
    }

    public String getProductType() {
        return productType;
    }

    public String getTitle() {
        return title;
    }

    public String getName() {
        return name;
    }

    public String getDescription() {
        return description;
    }

    public OneTimePurchaseOfferDetails getOneTimePurchaseOfferDetails() {
        return oneTimePurchaseOfferDetails;
    }
}
