library ieee;
use ieee.std_logic_1164.all;
package cfg_pkg is
  type mode_t is (slow, fast);
  type cfg_t is record
    mode : mode_t;
    taps : integer_vector(0 to 2);
    name : string(1 to 4);
  end record;
  function scale(x : integer) return integer;
  constant TABLE : integer_vector := (10, 20, 30, 40);
  constant CFG : cfg_t := (fast, (1, 2, 3), "core");
  constant DEPTH : natural := scale(4);
  signal irq : std_logic := '0';
  alias first_entry is TABLE(0);
  alias middle is TABLE(1 to 2);
  alias all_entries is TABLE;
  alias cfg_name is CFG.name;
  alias cfg_taps : integer_vector(1 to 3) is CFG.taps;
  alias depth_alias is DEPTH;
  alias irq_alias is irq;
end package;
package body cfg_pkg is
  function scale(x : integer) return integer is begin return x * 8; end function;
end package body;

entity tb is end;
architecture sim of tb is
begin
  process
    alias fe is <<constant @work.cfg_pkg.first_entry : integer>>;
    alias mid is <<constant @work.cfg_pkg.middle : integer_vector>>;
    alias ae is <<constant @work.cfg_pkg.all_entries : integer_vector(3 downto 0)>>;
    alias nm is <<constant @work.cfg_pkg.cfg_name : string>>;
    alias tp is <<constant @work.cfg_pkg.cfg_taps : integer_vector>>;
    alias dp is <<constant @work.cfg_pkg.depth_alias : natural>>;
  begin
    report "fe " & integer'image(fe) & " mid " & integer'image(mid(mid'left)) & "," & integer'image(mid(mid'right)) & " left " & integer'image(mid'left);
    report "ae " & integer'image(ae(3)) & " " & integer'image(ae(0)) & " nm " & nm & " tp " & integer'image(tp(1)) & " left " & integer'image(tp'left) & " dp " & integer'image(dp);
    wait;
  end process;
end architecture;
