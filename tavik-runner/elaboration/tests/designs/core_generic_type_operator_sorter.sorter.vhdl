library ieee;
use ieee.std_logic_1164.all;

-- an odd-even transposition sorter of N elements of any type with an ordering
entity sorter is
  generic (
    type T;
    N : positive;
    function "<"(a, b : T) return boolean is <>;
    function image(x : T) return string);
  port (
    clk   : in std_logic;
    din   : in T;
    load  : in std_logic;
    dout  : out T;
    trace : in boolean := false);
end entity;

architecture rtl of sorter is
  type arr_t is array (0 to N - 1) of T;
  signal a : arr_t;
  signal phase : natural := 0;
begin
  process (clk)
    variable v : arr_t;
    variable tmp : T;
  begin
    if rising_edge(clk) then
      v := a;
      if load = '1' then
        v := din & v(0 to N - 2);
        phase <= 0;
      else
        for i in 0 to N - 2 loop
          if i mod 2 = phase mod 2 and v(i + 1) < v(i) then
            tmp := v(i);
            v(i) := v(i + 1);
            v(i + 1) := tmp;
          end if;
        end loop;
        phase <= phase + 1;
        if trace then
          report "phase " & integer'image(phase) & ": " & image(v(0)) & " .. " & image(v(N - 1));
        end if;
      end if;
      a <= v;
    end if;
  end process;
  dout <= a(0);
end architecture;
