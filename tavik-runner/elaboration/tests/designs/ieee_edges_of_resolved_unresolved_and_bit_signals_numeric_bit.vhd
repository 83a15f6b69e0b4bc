library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_bit.all;

entity tb is
end entity;

architecture sim of tb is
  constant metas : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
  signal r : std_logic := 'U';
  signal u : std_ulogic := 'U';
  signal d1, d2 : std_logic := 'Z';
  signal bclk : bit := '0';
  signal counts : integer_vector(0 to 5) := (others => 0);
begin
  stimulus : process
  begin
    for i in 0 to 80 loop
      r <= metas((i * 4) mod 9);
      u <= metas((i * 5 + 1) mod 9);
      d1 <= metas(i mod 9);
      d2 <= metas((i / 9) mod 9);
      bclk <= not bclk;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  watch_r : process (r)
  begin
    if rising_edge(r) then
      report "r rises to " & std_ulogic'image(r) & " from " & std_ulogic'image(r'last_value);
    end if;
    if falling_edge(r) then
      report "r falls to " & std_ulogic'image(r) & " from " & std_ulogic'image(r'last_value);
    end if;
  end process;

  watch_u : process (u)
    variable rises, falls : natural := 0;
  begin
    if rising_edge(u) then
      rises := rises + 1;
    end if;
    if falling_edge(u) then
      falls := falls + 1;
    end if;
    counts(0) <= rises;
    counts(1) <= falls;
  end process;

  watch_d : process (d1)
    variable rises, falls : natural := 0;
  begin
    if rising_edge(d1) then
      rises := rises + 1;
    end if;
    if falling_edge(d1) then
      falls := falls + 1;
    end if;
    counts(2) <= rises;
    counts(3) <= falls;
  end process;
  d1 <= 'Z', 'H' after 20 ns, 'L' after 40 ns, '0' after 60 ns;

  summary : process
  begin
    wait for 81 ns;
    report "u rises " & integer'image(counts(0)) & " falls " & integer'image(counts(1)) & "; resolved bus "
      & std_ulogic'image(d1) & " rises " & integer'image(counts(2)) & " falls " & integer'image(counts(3));
    wait;
  end process;

  watch_b : process
    variable v : unsigned(10 downto 3) := "10010110";
    variable s : signed(0 to 8) := "100000001";
  begin
    if rising_edge(bclk) then
      v := v + 37;
      s := s - signed(v);
    end if;
    if falling_edge(bclk) then
      v := rotate_left(v, 3) xor unsigned(s(1 to 8));
      s := shift_right(s, 1) sra 1;
    end if;
    if now = 80 ns then
      wait for 2 ns;
      report "numeric_bit " & to_string(v) & " " & to_string(s) & " " & integer'image(to_integer(v)) & " "
        & integer'image(to_integer(s)) & " " & to_hstring(s) & " " & to_ostring(v) & " "
        & boolean'image(v > 100) & " " & boolean'image(s < -1000) & " " & to_string(resize(s, 4)) & " "
        & to_string(to_signed(-300, 9)) & " " & to_string(v sll -2) & " " & to_string(s rol 12);
    end if;
    wait on bclk;
  end process;
end architecture;
