-- Names and attributes across scopes: expanded names through libraries, packages, labels and
-- entities; user attributes of entities, architectures, labels, signals and functions.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package pa5 is
  type mode_t is (IDLE, RUN, STOP);
  function f (x : integer) return integer;
  component buf5 is port (a : in std_logic; y : out std_logic); end component;
  attribute doc : string;
end;
package body pa5 is function f (x : integer) return integer is begin return x + 1; end; end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package pb5 is
  type state_t is (IDLE, BUSY);
  function f (x : real) return real;
end;
package body pb5 is function f (x : real) return real is begin return x * 2.0; end; end;
library ieee; use ieee.std_logic_1164.all;
entity buf5 is port (a : in std_logic; y : out std_logic); end;
architecture rtl of buf5 is begin y <= a; end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.pa5.all, work.pb5.all;
entity e5 is
  port (clk : in std_logic; o : out integer);
  attribute doc of e5 : entity is "top";
end;
architecture rtl of e5 is
  signal m : mode_t := IDLE;
  signal s : state_t := IDLE;
  signal k, k2 : std_logic;
  signal cnt : integer := 0;
  attribute doc of rtl : architecture is "rtl view";
  attribute doc of u1 : label is "buffer";
  attribute doc of all : signal is "sig";
  function h (x : integer) return integer is begin return x; end;
  attribute doc of h [integer return integer] : function is "helper";
begin
  u1 : buf5 port map (a => clk, y => k);
  u2 : entity work.buf5 port map (clk, k2);
  p1 : process (clk)
    variable v : integer := 0;
  begin
    if ieee.std_logic_1164.rising_edge(clk) then
      v := f(3) + integer(f(1.5)) + h(2);
      p1.v := rtl.cnt + std_logic'pos(e5.clk);
      outer : for i in 0 to 3 loop
        inner : for i in 0 to 3 loop
          v := v + outer.i * inner.i;
        end loop inner;
      end loop outer;
      cnt <= v + ieee.numeric_std.to_integer(ieee.numeric_std.to_unsigned(3, 4));
      m <= RUN;
      s <= BUSY;
      if m = IDLE and s = IDLE then null; end if;
      report e5'doc & rtl'doc & u1'doc & k'doc & h'doc & clk'path_name;
    end if;
  end process;
  o <= cnt;
end;
