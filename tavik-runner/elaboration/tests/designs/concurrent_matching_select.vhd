library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal s : std_logic := '0';
  signal w, m : std_logic;
  signal kept : integer := -1;
  signal bit_sel : bit := '0';
  signal bz : boolean;
begin
  with sel select ? w <= '1' when "1-", '0' when "0-", 'X' when others;
  with s select ? m <= 'H' when '1', 'L' when '0', 'W' when others;
  with bit_sel select ? bz <= true when '1', false when others;
  with sel select kept <= 1 when "01", 2 after 1 ns when "10", unaffected when others;
  process
  begin
    wait for 1 ns;
    report std_logic'image(w) & std_logic'image(m) & " " & boolean'image(bz) & " " & integer'image(kept);
    sel <= "01"; s <= '1'; bit_sel <= '1'; wait for 1 ns;
    report std_logic'image(w) & std_logic'image(m) & " " & boolean'image(bz) & " " & integer'image(kept);
    sel <= "10"; s <= 'Z'; wait for 1 ns;
    report std_logic'image(w) & std_logic'image(m) & " " & integer'image(kept);
    wait for 1 ns;
    report integer'image(kept);
    sel <= "1X"; s <= 'H'; wait for 1 ns;
    report std_logic'image(w) & std_logic'image(m) & " " & integer'image(kept);
    sel <= "UX"; s <= '-'; wait for 1 ns;
    report std_logic'image(w) & std_logic'image(m);
    wait;
  end process;
end;
