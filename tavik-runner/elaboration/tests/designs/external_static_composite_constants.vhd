-- External names of an instance's composite constants whose values analysis knows (a string, an array
-- of integers, a vector sized by a generic) and of its shared variable of a protected type.
library ieee;
use ieee.std_logic_1164.all;
package cnt_pkg is
  type counter_t is protected
    procedure inc;
    impure function get return natural;
  end protected;
  type coef_t is array (0 to 3) of integer;
end package;
package body cnt_pkg is
  type counter_t is protected body
    variable n : natural := 0;
    procedure inc is
    begin
      n := n + 1;
    end procedure;
    impure function get return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.cnt_pkg.all;
entity dut is
  generic (W : positive := 4);
  port (tick : in bit);
end entity;
architecture a of dut is
  shared variable events : counter_t;
  constant NAME : string := "dut-a";
  constant COEFS : coef_t := (3, -1, 4, 1);
  constant INIT : std_logic_vector(W - 1 downto 0) := (others => '1');
begin
  process (tick)
  begin
    events.inc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cnt_pkg.all;
entity tb is
end entity;
architecture sim of tb is
  signal tick : bit := '0';
begin
  u : entity work.dut generic map (W => 6) port map (tick);
  process
    alias ev is <<variable .tb.u.events : counter_t>>;
    alias nm is <<constant .tb.u.NAME : string>>;
    alias coefs is <<constant .tb.u.COEFS : coef_t>>;
    constant init : std_logic_vector := <<constant .tb.u.INIT : std_logic_vector>>;
  begin
    for i in 1 to 5 loop
      tick <= not tick;
      wait for 1 ns;
    end loop;
    report nm & " counted " & integer'image(ev.get) & " name length " & integer'image(nm'length);
    ev.inc;
    report "after inc " & integer'image(ev.get) & " coef(2) " & integer'image(coefs(2)) & " init " & to_string(init);
    wait;
  end process;
end architecture;
