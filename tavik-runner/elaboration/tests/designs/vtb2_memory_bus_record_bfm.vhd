-- A memory-mapped register block driven through record-typed signal
-- parameters: the BFM procedures live in the process and in a package,
-- a concurrent procedure call watches the bus for protocol errors, and
-- read data is checked against a shadow model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_req_t is record
    sel, we : std_logic;
    addr : unsigned(3 downto 0);
    wdata : std_logic_vector(15 downto 0);
  end record;
  type bus_rsp_t is record
    ack : std_logic;
    rdata : std_logic_vector(15 downto 0);
  end record;
  constant idle_req : bus_req_t := (sel => '0', we => '0', addr => (others => '0'), wdata => (others => '0'));

  procedure bus_write(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                      addr : natural; data : std_logic_vector(15 downto 0));
  procedure protocol_monitor(signal clk : in std_logic; signal req : in bus_req_t; signal rsp : in bus_rsp_t;
                             signal violations : out natural);
end package;

package body bus_pkg is
  procedure bus_write(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                      addr : natural; data : std_logic_vector(15 downto 0)) is
  begin
    req <= (sel => '1', we => '1', addr => to_unsigned(addr, 4), wdata => data);
    loop
      wait until rising_edge(clk);
      exit when rsp.ack = '1';
    end loop;
    req <= idle_req;
  end procedure;

  procedure protocol_monitor(signal clk : in std_logic; signal req : in bus_req_t; signal rsp : in bus_rsp_t;
                             signal violations : out natural) is
    variable count : natural := 0;
  begin
    violations <= 0;
    loop
      wait until rising_edge(clk);
      if rsp.ack = '1' and req.sel /= '1' then
        count := count + 1;
        violations <= count;
        report "ack without select at " & time'image(now) severity warning;
      end if;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity regs is
  port (clk : in std_logic; req : in bus_req_t; rsp : out bus_rsp_t);
end entity;

architecture rtl of regs is
  type mem_t is array (0 to 15) of std_logic_vector(15 downto 0);
  signal mem : mem_t := (others => x"DEAD");
  signal ack : std_logic := '0';
begin
  rsp.ack <= ack;
  process (clk)
  begin
    if rising_edge(clk) then
      ack <= req.sel and not ack;
      if req.sel = '1' and ack = '0' then
        if req.we = '1' then
          mem(to_integer(req.addr)) <= req.wdata;
        else
          rsp.rdata <= mem(to_integer(req.addr));
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal req : bus_req_t := idle_req;
  signal rsp : bus_rsp_t;
  signal violations : natural;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.regs port map (clk, req, rsp);
  mon : protocol_monitor(clk, req, rsp, violations);

  stim : process
    type shadow_t is array (0 to 15) of std_logic_vector(15 downto 0);
    variable shadow : shadow_t := (others => x"DEAD");
    variable got : std_logic_vector(15 downto 0);
    variable errors : natural := 0;

    procedure bus_read(addr : natural; variable data : out std_logic_vector(15 downto 0)) is
    begin
      req <= (sel => '1', we => '0', addr => to_unsigned(addr, 4), wdata => (others => '-'));
      loop
        wait until rising_edge(clk);
        exit when rsp.ack = '1';
      end loop;
      data := rsp.rdata;
      req <= idle_req;
    end procedure;
  begin
    wait until rising_edge(clk);
    for i in 0 to 15 loop
      if i mod 3 /= 0 then
        shadow(i) := std_logic_vector(to_unsigned(i * 4097, 16));
        bus_write(clk, req, rsp, i, shadow(i));
      end if;
    end loop;
    for i in 15 downto 0 loop
      bus_read(i, got);
      if got /= shadow(i) then
        errors := errors + 1;
        report "addr " & integer'image(i) & " read " & to_hstring(got) & " expected " & to_hstring(shadow(i))
          severity error;
      end if;
    end loop;
    bus_read(7, got);
    report "register 7 = " & to_hstring(got) & ", read errors " & integer'image(errors) &
      ", protocol violations " & integer'image(violations) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
