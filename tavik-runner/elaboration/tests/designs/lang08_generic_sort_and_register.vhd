library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sort_pkg is
  generic (
    type item_t;
    function "<"(l, r : item_t) return boolean is <>;
    function image(x : item_t) return string is <>
  );
  type item_array is array (natural range <>) of item_t;
  procedure sort(variable a : inout item_array);
  function show(a : item_array) return string;
end package;

package body sort_pkg is
  procedure sort(variable a : inout item_array) is
    variable t : item_t;
  begin
    for i in a'low + 1 to a'high loop
      for j in a'high downto i loop
        if a(j) < a(j - 1) then
          t := a(j); a(j) := a(j - 1); a(j - 1) := t;
        end if;
      end loop;
    end loop;
  end procedure;
  function show(a : item_array) return string is
  begin
    if a'length = 0 then
      return "";
    elsif a'length = 1 then
      return image(a(a'left));
    else
      return image(a(a'left)) & " " & show(a(a'left + 1 to a'right));
    end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package inst_pkg is
  function image(x : integer) return string;
  function image(x : unsigned) return string;
  package int_sort is new work.sort_pkg generic map (item_t => integer);
  subtype int_vec is int_sort.item_array;
  function ugt(l, r : unsigned) return boolean;
  package u_sort is new work.sort_pkg generic map (item_t => unsigned(3 downto 0), "<" => ugt);
  alias u_vec is u_sort.item_array;
end package;
package body inst_pkg is
  function image(x : integer) return string is begin return integer'image(x); end function;
  function image(x : unsigned) return string is begin return to_hstring(x); end function;
  function ugt(l, r : unsigned) return boolean is begin return l > r; end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity reg_generic is
  generic (
    type data_t;
    RESET_VALUE : data_t;
    function next_of(x : data_t) return data_t
  );
  port (clk, rst : in std_logic; q : out data_t);
end entity;
architecture rtl of reg_generic is
  signal r : data_t := RESET_VALUE;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then r <= RESET_VALUE; else r <= next_of(r); end if;
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.inst_pkg.all;
entity tb is end entity;
architecture sim of tb is
  function inc(x : unsigned) return unsigned is begin return x + 1; end function;
  function shl(x : std_logic_vector) return std_logic_vector is begin return x(x'high - 1 downto 0) & x(x'high); end function;
  signal clk, rst : std_logic := '0';
  signal cnt : unsigned(3 downto 0);
  signal ring : std_logic_vector(4 downto 0);
begin
  u1: entity work.reg_generic generic map (data_t => unsigned(3 downto 0), RESET_VALUE => x"E", next_of => inc)
    port map (clk, rst, cnt);
  u2: entity work.reg_generic generic map (data_t => std_logic_vector(4 downto 0), RESET_VALUE => "00001", next_of => shl)
    port map (clk => clk, rst => rst, q => ring);
  clk <= not clk after 5 ns when now < 60 ns;
  process
    variable iv : int_vec(1 to 6) := (5, -3, 9, 0, 9, 2);
    variable uv : u_vec(0 to 3) := (x"3", x"A", x"1", x"7");
  begin
    int_sort.sort(iv);
    u_sort.sort(uv);
    report int_sort.show(iv) & " | " & u_sort.show(uv);
    wait for 32 ns;
    report "cnt " & to_hstring(cnt) & " ring " & to_string(ring);
    rst <= '1';
    wait for 10 ns;
    report "cnt " & to_hstring(cnt) & " ring " & to_string(ring);
    wait;
  end process;
end architecture;
