-- An AXI4-Lite style master BFM in a package: write and read procedures that wait on a clock passed
-- as a signal parameter, drive a record of requests (mode out) and read a record of responses
-- (mode in), a timeout per handshake, and a register-file slave answering with OKAY and SLVERR.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  type axil_m2s_t is record
    awvalid, wvalid, bready, arvalid, rready : std_logic;
    awaddr, araddr : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(31 downto 0);
  end record;
  type axil_s2m_t is record
    awready, wready, bvalid, arready, rvalid : std_logic;
    bresp, rresp : std_logic_vector(1 downto 0);
    rdata : std_logic_vector(31 downto 0);
  end record;
  constant m2s_idle : axil_m2s_t := ('0', '0', '0', '0', '0', x"00", x"00", x"00000000");

  procedure axil_write(signal clk : in std_logic; signal m2s : out axil_m2s_t; signal s2m : in axil_s2m_t;
                       addr : natural; data : std_logic_vector(31 downto 0); variable resp : out std_logic_vector(1 downto 0);
                       timeout : time := 200 ns);
  procedure axil_read(signal clk : in std_logic; signal m2s : out axil_m2s_t; signal s2m : in axil_s2m_t;
                      addr : natural; variable data : out std_logic_vector(31 downto 0);
                      variable resp : out std_logic_vector(1 downto 0); timeout : time := 200 ns);
end package;

package body axil_pkg is
  procedure axil_write(signal clk : in std_logic; signal m2s : out axil_m2s_t; signal s2m : in axil_s2m_t;
                       addr : natural; data : std_logic_vector(31 downto 0); variable resp : out std_logic_vector(1 downto 0);
                       timeout : time := 200 ns) is
    variable request : axil_m2s_t := m2s_idle;
  begin
    request.awaddr := std_logic_vector(to_unsigned(addr, 8));
    request.wdata := data;
    request.awvalid := '1';
    request.wvalid := '1';
    request.bready := '1';
    m2s <= request;
    wait until rising_edge(clk) and s2m.awready = '1' and s2m.wready = '1' for timeout;
    assert s2m.awready = '1' report "write address handshake timed out" severity error;
    request.awvalid := '0';
    request.wvalid := '0';
    m2s <= request;
    if s2m.bvalid /= '1' then
      wait until rising_edge(clk) and s2m.bvalid = '1' for timeout;
    end if;
    resp := s2m.bresp;
    wait until rising_edge(clk);
    m2s <= m2s_idle;
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal m2s : out axil_m2s_t; signal s2m : in axil_s2m_t;
                      addr : natural; variable data : out std_logic_vector(31 downto 0);
                      variable resp : out std_logic_vector(1 downto 0); timeout : time := 200 ns) is
    variable request : axil_m2s_t := m2s_idle;
  begin
    request.araddr := std_logic_vector(to_unsigned(addr, 8));
    request.arvalid := '1';
    request.rready := '1';
    m2s <= request;
    wait until rising_edge(clk) and s2m.arready = '1' for timeout;
    request.arvalid := '0';
    m2s <= request;
    if s2m.rvalid /= '1' then
      wait until rising_edge(clk) and s2m.rvalid = '1' for timeout;
    end if;
    data := s2m.rdata;
    resp := s2m.rresp;
    wait until rising_edge(clk);
    m2s <= m2s_idle;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (registers : positive := 4);
  port (clk : in std_logic; m2s : in axil_m2s_t;
        s2m : out axil_s2m_t := ('0', '0', '0', '0', '0', "00", "00", x"00000000"));
end entity;

architecture rtl of axil_regs is
  type regs_t is array (0 to registers - 1) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
    variable index : natural;
  begin
    if rising_edge(clk) then
      s2m.awready <= '0';
      s2m.wready <= '0';
      s2m.arready <= '0';
      if m2s.awvalid = '1' and m2s.wvalid = '1' and s2m.bvalid = '0' then
        s2m.awready <= '1';
        s2m.wready <= '1';
        index := to_integer(unsigned(m2s.awaddr)) / 4;
        if index < registers then
          regs(index) <= m2s.wdata;
          s2m.bresp <= "00";
        else
          s2m.bresp <= "10";
        end if;
        s2m.bvalid <= '1';
      elsif m2s.bready = '1' and s2m.bvalid = '1' then
        s2m.bvalid <= '0';
      end if;
      if m2s.arvalid = '1' and s2m.rvalid = '0' then
        s2m.arready <= '1';
        index := to_integer(unsigned(m2s.araddr)) / 4;
        if index < registers then
          s2m.rdata <= regs(index);
          s2m.rresp <= "00";
        else
          s2m.rdata <= x"DEADBEEF";
          s2m.rresp <= "10";
        end if;
        s2m.rvalid <= '1';
      elsif m2s.rready = '1' and s2m.rvalid = '1' then
        s2m.rvalid <= '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal m2s : axil_m2s_t := m2s_idle;
  signal s2m : axil_s2m_t := ('0', '0', '0', '0', '0', "00", "00", x"00000000");
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.axil_regs generic map (registers => 4) port map (clk => clk, m2s => m2s, s2m => s2m);

  process
    variable data : std_logic_vector(31 downto 0);
    variable resp : std_logic_vector(1 downto 0);
  begin
    wait until rising_edge(clk);
    for r in 0 to 4 loop
      axil_write(clk, m2s, s2m, r * 4, std_logic_vector(to_unsigned(16#1000# * (r + 1) + r, 32)), resp);
      report "write reg " & integer'image(r) & " resp " & to_string(resp) & " at " & time'image(now);
    end loop;
    for r in 4 downto 0 loop
      axil_read(clk, m2s, s2m, r * 4, data, resp);
      report "read reg " & integer'image(r) & " = " & to_hstring(data) & " resp " & to_string(resp);
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
