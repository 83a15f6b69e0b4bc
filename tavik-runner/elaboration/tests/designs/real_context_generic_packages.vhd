-- Project-wide configuration through generic packages and contexts: a bus-width package instantiated
-- once as the project configuration, a register-map package generic on that configuration package,
-- a context declaration that every unit uses, and a design whose entity takes a package instance as
-- a generic package with an explicit generic map on its formal, which the actual matches.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_cfg_generic_pkg is
  generic (addr_width : positive; data_width : positive; name : string := "bus");
  subtype addr_t is unsigned(addr_width - 1 downto 0);
  subtype data_t is std_logic_vector(data_width - 1 downto 0);
  constant max_addr : natural := 2 ** addr_width - 1;
  function describe return string;
end package;

package body bus_cfg_generic_pkg is
  function describe return string is
  begin
    return name & ": " & integer'image(addr_width) & "-bit address, " & integer'image(data_width) & "-bit data";
  end function;
end package body;

package project_cfg is new work.bus_cfg_generic_pkg generic map (addr_width => 4, data_width => 16, name => "apb");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_generic_pkg is
  generic (package cfg is new work.bus_cfg_generic_pkg generic map (<>); base : natural);
  use cfg.all;
  type reg_name_t is (ctrl, status, data_in, data_out, irq_mask);
  function address_of(r : reg_name_t) return addr_t;
  function reset_of(r : reg_name_t) return data_t;
end package;

package body regmap_generic_pkg is
  function address_of(r : reg_name_t) return addr_t is
  begin
    return to_unsigned(base + reg_name_t'pos(r), cfg.addr_width);
  end function;

  function reset_of(r : reg_name_t) return data_t is
  begin
    case r is
      when ctrl => return std_logic_vector(to_unsigned(16#0001#, data_t'length));
      when irq_mask => return (others => '1');
      when others => return (others => '0');
    end case;
  end function;
end package body;

package project_regs is new work.regmap_generic_pkg generic map (cfg => work.project_cfg, base => 2);

context project_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;

context work.project_context;
use work.project_cfg.all;
use work.project_regs.all;

entity regfile is
  generic (package cfg is new work.bus_cfg_generic_pkg generic map (addr_width => 4, data_width => 16, name => "apb"));
  port (clk : in std_logic; we : in std_logic; addr : in cfg.addr_t; wdata : in cfg.data_t; rdata : out cfg.data_t);
end entity;

architecture rtl of regfile is
  type regs_t is array (0 to cfg.max_addr) of cfg.data_t;
  function initial return regs_t is
    variable r : regs_t := (others => (others => '0'));
  begin
    for n in reg_name_t loop
      r(to_integer(address_of(n))) := reset_of(n);
    end loop;
    return r;
  end function;
  signal regs : regs_t := initial;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        regs(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(addr));
end architecture;

context work.project_context;
use work.project_cfg.all;
use work.project_regs.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, we : std_logic := '0';
  signal addr : addr_t := (others => '0');
  signal wdata, rdata : data_t;
begin
  dut : entity work.regfile generic map (cfg => work.project_cfg)
    port map (clk => clk, we => we, addr => addr, wdata => wdata, rdata => rdata);

  process
    procedure tick is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure;
  begin
    report describe & ", max address " & integer'image(max_addr);
    for r in reg_name_t loop
      addr <= address_of(r);
      wait for 1 ns;
      report reg_name_t'image(r) & " @" & to_hstring(address_of(r)) & " reset " & to_hstring(rdata);
    end loop;
    addr <= address_of(data_in);
    wdata <= x"BEEF";
    we <= '1';
    tick;
    we <= '0';
    wait for 1 ns;
    report "data_in now " & to_hstring(rdata) & " width " & integer'image(rdata'length);
    wait;
  end process;
end architecture;
