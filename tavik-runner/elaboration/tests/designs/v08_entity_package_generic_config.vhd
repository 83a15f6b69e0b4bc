-- An entity whose generic list takes an instance of a configuration package and a generic function:
-- two instances of the same checker entity with different package instances, widths taken from the
-- package's constants and a subtype of it used for a port.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_cfg_gpkg is
  generic (data_width : positive; addr_width : positive; name : string);
  subtype data_t is std_logic_vector(data_width - 1 downto 0);
  subtype addr_t is unsigned(addr_width - 1 downto 0);
  constant max_addr : natural := 2 ** addr_width - 1;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bus_checker is
  generic (
    package cfg is new work.bus_cfg_gpkg generic map (<>);
    function parity(d : std_logic_vector) return std_logic);
  port (
    clk : in std_logic;
    addr : in cfg.addr_t;
    data : in cfg.data_t;
    par : in std_logic);
end entity;

architecture rtl of bus_checker is
begin
  process (clk)
    variable bad : natural := 0;
    variable seen : natural := 0;
  begin
    if rising_edge(clk) then
      seen := seen + 1;
      if parity(data) /= par then
        bad := bad + 1;
        report cfg.name & ": parity error at " & to_hstring(addr) & " data " & to_hstring(data)
          severity warning;
      end if;
      if to_integer(addr) = cfg.max_addr then
        report cfg.name & ": last address after " & integer'image(seen) & " beats, " & integer'image(bad)
          & " bad, width " & integer'image(cfg.data_width);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  package narrow is new work.bus_cfg_gpkg generic map (data_width => 4, addr_width => 2, name => "narrow");
  package wide is new work.bus_cfg_gpkg generic map (data_width => 12, addr_width => 3, name => "wide");

  function even_parity(d : std_logic_vector) return std_logic is
  begin
    return xor d;
  end function;

  function odd_parity(d : std_logic_vector) return std_logic is
  begin
    return not (xor d);
  end function;

  signal clk : std_logic := '0';
  signal na : narrow.addr_t := (others => '0');
  signal nd : narrow.data_t := (others => '0');
  signal wa : wide.addr_t := (others => '0');
  signal wd : wide.data_t := (others => '0');
  signal np, wp : std_logic := '0';
begin
  u_narrow : entity work.bus_checker
    generic map (cfg => narrow, parity => even_parity)
    port map (clk, na, nd, np);
  u_wide : entity work.bus_checker
    generic map (cfg => wide, parity => odd_parity)
    port map (clk => clk, addr => wa, data => wd, par => wp);

  process
  begin
    for i in 0 to wide.max_addr loop
      na <= to_unsigned(i mod (narrow.max_addr + 1), narrow.addr_width);
      nd <= std_logic_vector(to_unsigned(i * 5 mod 16, 4));
      np <= xor std_logic_vector(to_unsigned(i * 5 mod 16, 4));
      wa <= to_unsigned(i, wide.addr_width);
      wd <= std_logic_vector(to_unsigned(i * 291, 12));
      wp <= not (xor std_logic_vector(to_unsigned(i * 291, 12))) when i /= 5 else '0';
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
    end loop;
    wait;
  end process;
end architecture;
