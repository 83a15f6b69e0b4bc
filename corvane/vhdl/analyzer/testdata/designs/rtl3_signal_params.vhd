-- Signal and variable parameters: actuals that are indexed, sliced, aliased and record-element signal names, ports of both modes, and a concurrent procedure call
library ieee;
use ieee.std_logic_1164.all;
entity r3w_e is port (pi : in std_ulogic_vector(3 downto 0); po : out std_ulogic_vector(3 downto 0)); end entity;
architecture a of r3w_e is
  procedure drive(signal s : out std_ulogic; v : in std_ulogic) is begin s <= v; end procedure;
  procedure watch(signal s : in std_ulogic; variable n : inout natural) is begin if s = '1' then n := n + 1; end if; end procedure;
  procedure drive_v(signal s : out std_ulogic_vector; v : in std_ulogic_vector) is begin s <= v; end procedure;
  signal sv : std_ulogic_vector(7 downto 0);
  alias hi is sv(7 downto 4);
  type rec_t is record a : std_ulogic; v : std_ulogic_vector(1 downto 0); end record;
  signal r : rec_t;
  type arr_t is array (0 to 3) of rec_t;
  signal ar : arr_t;
begin
  process
    variable n : natural := 0;
    variable vs : std_ulogic_vector(1 downto 0);
  begin
    drive(po(0), pi(0));
    watch(pi(1), n);
    drive(ar(2).a, '0');
    drive_v(hi, pi);
    drive_v(sv(3 downto 0), not pi);
    drive_v(r.v, "01");
    watch(r.a, n);
    watch(hi(5), n);
    drive_v(ar(0).v, vs);
    wait;
  end process;
  drive(r.a, '1');
end architecture;
