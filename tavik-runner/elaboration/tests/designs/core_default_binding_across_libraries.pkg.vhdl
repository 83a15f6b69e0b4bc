package comps is
  component leaf is
    generic (K : integer := 1);
    port (x : out integer);
  end component;
end package;
