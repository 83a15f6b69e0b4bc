package comps_pkg is
  component scaler is
    port (a : in integer; y : out integer);
  end component scaler;
end package comps_pkg;
