-- Slice targets whose bounds are static take values of their length; a slice whose bounds are known only
-- at run time is checked when the assignment runs.
entity slicer is
  generic (n : positive := 4);
  port (o : out bit_vector(2 * n - 1 downto 0));
end entity;

architecture rtl of slicer is
begin
  o(n - 1 downto 0) <= (others => '1');
  o(2 * n - 1 downto n) <= "0101";
end architecture;

entity tb is
end entity;

architecture sim of tb is
  type level is (low, mid, high, top);
  type levels is array (level) of bit;
  constant k : natural := 3;
  signal w : bit_vector(7 downto 0);
  signal l : levels := "0000";
  signal u : bit_vector(7 downto 0);
begin
  w(k downto 0) <= "1010";
  w(7 downto k + 1) <= x"C";
  l(mid to top) <= "111";
  dut : entity work.slicer generic map (n => 4) port map (o => u);

  process
    variable v : bit_vector(7 downto 0) := (others => '0');
    variable s : string(1 to 6) := "......";
    variable hi : natural := 5;
  begin
    v(3 downto 0) := "1001";
    v(7 downto 4) := v(3 downto 0);
    s(2 to 4) := "abc";
    s(5 to 6) := (others => '*');
    wait for 1 ns;
    report "w " & to_string(w) & ", l " & to_string(l) & ", u " & to_string(u);
    report "v " & to_string(v) & ", s " & s;
    v(hi downto 2) := "1111";
    report "v " & to_string(v);
    hi := 6;
    v(hi downto 2) := "1111";
    report "not reached";
    wait;
  end process;
end architecture;
