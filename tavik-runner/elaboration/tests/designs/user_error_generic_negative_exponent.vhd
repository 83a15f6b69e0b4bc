-- A generic map expression that raises an integer to a negative power.
entity scaler is
  generic (factor : integer);
end entity scaler;

architecture rtl of scaler is
begin
  process
  begin
    report "factor " & integer'image(factor);
    wait;
  end process;
end architecture rtl;

entity tb is
  generic (shift : integer := -2);
end entity tb;

architecture sim of tb is
begin
  u_scaler : entity work.scaler generic map (factor => 2 ** shift);
end architecture sim;
