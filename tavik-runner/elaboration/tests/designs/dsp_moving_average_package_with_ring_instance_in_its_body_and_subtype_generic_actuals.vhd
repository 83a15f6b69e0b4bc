library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
package ring is
  generic (type t; size : positive; blank : t);
  type ring_t is protected
    procedure push(x : t);
    impure function get(age : natural) return t;
    impure function filled return natural;
  end protected;
end package;
package body ring is
  type store_t is array (0 to size - 1) of t;
  type ring_t is protected body
    variable store : store_t := (others => blank);
    variable head : natural := 0;
    variable count : natural := 0;
    procedure push(x : t) is
    begin
      store(head) := x;
      head := (head + 1) mod size;
      if count < size then count := count + 1; end if;
    end procedure;
    impure function get(age : natural) return t is
    begin
      return store((head - 1 - age + 2 * size) mod size);
    end function;
    impure function filled return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
package moving_avg is
  generic (n : positive);
  subtype sample is sfixed(3 downto -8);
  impure function average(x : sample) return sample;
  procedure clear;
end package;
package body moving_avg is
  -- the window lives in an instance made in this body
  package window is new work.ring generic map (t => sample, size => n, blank => to_sfixed(0, 3, -8));
  shared variable w : window.ring_t;
  impure function average(x : sample) return sample is
    variable acc : sfixed(7 downto -8) := (others => '0');
  begin
    w.push(x);
    for i in 0 to w.filled - 1 loop
      acc := resize(acc + w.get(i), acc);
    end loop;
    return resize(acc / n, sample'high, sample'low);
  end function;
  procedure clear is
  begin
    for i in 1 to n loop
      w.push(to_sfixed(0, 3, -8));
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity holder is
  generic (type t; init : t);
  port (clk : in std_logic; d : in t; q : out t := init);
end entity;
architecture rtl of holder is
begin
  q <= d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
  package avg4 is new work.moving_avg generic map (n => 4);
  signal clk : std_logic := '0';
  signal small : integer range 0 to 7 := 5;
  signal held : integer range 0 to 7;
  signal d, q : std_logic_vector(3 downto 0) := "0101";
begin
  h1 : entity work.holder generic map (t => integer range 0 to 7, init => 3) port map (clk, small, held);
  h2 : entity work.holder generic map (t => d'subtype, init => "1111") port map (clk, d, q);
  process
    function twice(x : integer) return integer is begin return 2 * x; end function;
    function apply generic (type e; function f(x : e) return e) parameter (x : e) return e is
    begin
      return f(f(x));
    end function;
    function quad is new apply generic map (e => integer, f => twice);
    variable y : avg4.sample;
  begin
    report "held " & integer'image(held) & " q " & to_string(q) & " quad " & integer'image(quad(3));
    for i in 1 to 6 loop
      y := avg4.average(to_sfixed(real(i) * 0.5, 3, -8));
      report "avg " & integer'image(i) & " " & to_string(to_real(y), "%.4f");
    end loop;
    avg4.clear;
    report "cleared " & to_string(avg4.average(to_sfixed(1, 3, -8)));
    small <= 6;
    d <= "0011";
    clk <= '1';
    wait for 1 ns;
    report "held " & integer'image(held) & " q " & to_string(q);
    wait;
  end process;
end architecture;
