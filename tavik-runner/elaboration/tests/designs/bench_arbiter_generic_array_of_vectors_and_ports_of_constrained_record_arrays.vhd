-- arrays of records with unconstrained elements, generics of unconstrained types
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package chan_pkg is
  type chan_t is record
    data : std_logic_vector;
    id   : unsigned;
  end record;
  type chan_array is array (natural range <>) of chan_t;
  type slv_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.chan_pkg.all;

entity arbiter is
  generic (INIT : slv_array; NAME : string);
  port (clk : in std_logic; req : in chan_array; grant : out chan_t);
end entity;
architecture rtl of arbiter is
  signal rr : natural range req'range := req'low;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      grant <= req(rr);
      if rr = req'high then rr <= req'low; else rr <= rr + 1; end if;
    end if;
  end process;
  process
  begin
    report NAME & ": INIT'length=" & integer'image(INIT'length) & " elem=" & integer'image(INIT'element'length)
      & " INIT(INIT'low)=" & to_hstring(INIT(INIT'low)) & " req=" & integer'image(req'length)
      & " data=" & integer'image(req(req'low).data'length) & " id=" & integer'image(req(req'low).id'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.chan_pkg.all;

entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal req : chan_array(0 to 2)(data(7 downto 0), id(1 downto 0));
  signal grant : chan_t(data(7 downto 0), id(1 downto 0));
  signal run : boolean := true;
begin
  clk <= not clk after 5 ns when run;
  u : entity work.arbiter
    generic map (INIT => (x"12", x"34", x"56"), NAME => "arb0")
    port map (clk => clk, req => req, grant => grant);
  process
  begin
    for i in req'range loop
      req(i) <= (data => std_logic_vector(to_unsigned(i * 17, 8)), id => to_unsigned(i, 2));
    end loop;
    for k in 1 to 4 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "grant " & to_hstring(grant.data) & " id " & to_string(grant.id);
    end loop;
    run <= false;
    wait;
  end process;
end architecture;
