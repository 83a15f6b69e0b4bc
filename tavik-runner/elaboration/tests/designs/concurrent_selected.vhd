library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type state is (idle, load, run, done);
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal a, b : unsigned(3 downto 0) := "0011";
  signal y : unsigned(3 downto 0);
  signal z, w, m : std_logic;
  signal n : integer range 0 to 15 := 0;
  signal k : character;
  signal st : state := idle;
  signal code : bit_vector(2 downto 0);
  signal hold : integer := 7;
  signal bit_sel : bit := '0';
  signal bz : boolean;
begin
  with sel select y <= a + b when "00", a - b when "01" | "10", (others => '0') when others;
  with sel select z <= '1' after 2 ns when "01", '0' when others;
  with n select k <= 'a' when 0, 'b' when 1 to 3, 'c' when 4 | 6 | 8, 'z' when others;
  with st select code <= "001" when idle, "010" when load | run, "100" when done;
  hold <= n * 10 when n >= 5 and n <= 9 else unaffected;
  w <= '0';
  m <= 'L';
  bz <= false;
  process
  begin
    wait for 1 ns;
    report to_string(y) & " " & std_logic'image(z) & " " & k & " " & to_string(code) & " " & integer'image(hold) & " " & std_logic'image(w) & std_logic'image(m);
    sel <= "01"; b <= "0001"; n <= 2; st <= load; wait for 1 ns;
    report to_string(y) & " " & std_logic'image(z) & " " & k & " " & to_string(code) & " " & integer'image(hold) & " " & std_logic'image(w) & std_logic'image(m);
    wait for 1 ns;
    report "after 2 ns: " & std_logic'image(z);
    sel <= "11"; n <= 6; st <= done; wait for 1 ns;
    report to_string(y) & " " & std_logic'image(z) & " " & k & " " & to_string(code) & " " & integer'image(hold) & " " & std_logic'image(w) & std_logic'image(m);
    n <= 7; bit_sel <= '1'; wait for 1 ns;
    report k & " " & integer'image(hold) & " " & boolean'image(bz);
    n <= 12; sel <= "10"; wait for 1 ns;
    report k & " " & integer'image(hold) & " " & std_logic'image(w) & std_logic'image(m);
    sel <= "0X"; wait for 1 ns;
    report std_logic'image(w) & std_logic'image(m) & " " & to_string(y);
    wait;
  end process;
end;
