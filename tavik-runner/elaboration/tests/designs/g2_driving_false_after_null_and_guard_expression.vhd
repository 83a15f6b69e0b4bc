library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : std_logic bus;
  signal r : std_logic register := '1';
  signal level : integer := 0;
  signal seen : natural := 0;
  disconnect s : std_logic after 1 ns;

  impure function elapsed_ns return integer is
  begin
    return now / 1 ns;
  end function;
begin
  p : process
  begin
    s <= '1';
    r <= '0';
    wait for 1 ns;
    report "driving " & boolean'image(s'driving) & " " & std_logic'image(s'driving_value);
    s <= null;
    r <= null after 2 ns;
    wait for 0 ns;
    report "after null driving " & boolean'image(s'driving) & " s " & std_logic'image(s)
      & " r driving " & boolean'image(r'driving);
    wait for 3 ns;
    report "r kept " & std_logic'image(r) & " r driving " & boolean'image(r'driving)
      & " last_active " & time'image(r'last_active);
    s <= '0';
    wait for 0 ns;
    report "driving again " & boolean'image(s'driving) & " s " & std_logic'image(s);
    level <= 3;
    wait for 4 ns;
    level <= 7;
    wait for 4 ns;
    level <= 1;
    wait;
  end process;

  b : block (level > 2) is
    function resolve_first (v : integer_vector) return integer is
    begin
      if v'length = 0 then
        return -99;
      end if;
      return v(v'left);
    end function;
    subtype first_int is resolve_first integer;
    signal fs : first_int bus := -1;
  begin
    fs <= guarded level * 10;
    watch : process (fs)
    begin
      report "fs " & integer'image(fs) & " guard " & boolean'image(guard) & " at " & integer'image(elapsed_ns);
    end process;
  end block;

  counter : postponed process (level)
  begin
    seen <= seen + 1 after 1 ns;
    report "postponed level " & integer'image(level) & " at " & integer'image(elapsed_ns);
  end process;
end architecture;
