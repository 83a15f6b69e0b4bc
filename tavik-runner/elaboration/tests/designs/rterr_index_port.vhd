entity picker is
  port (data : in bit_vector(7 downto 0); sel : in natural; o : out bit);
end entity picker;

architecture rtl of picker is
begin
  o <= data(sel);
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal data : bit_vector(7 downto 0) := "10110010";
  signal sel : natural := 0;
  signal o : bit;
begin
  u : entity work.picker port map (data, sel, o);

  process
  begin
    for k in 0 to 9 loop
      sel <= k;
      wait for 1 ns;
      report "bit " & integer'image(k) & " = " & bit'image(o);
    end loop;
    wait;
  end process;
end architecture sim;
