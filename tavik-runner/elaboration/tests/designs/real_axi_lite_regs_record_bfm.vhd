-- An AXI4-Lite register block driven by a bus-functional model written as procedures on one inout
-- record signal whose elements are resolved (std_logic and std_logic_vector): the manager drives the
-- request fields and 'Z' on the response ones, the subordinate the other way round.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  type axil_bus_t is record
    awaddr : std_logic_vector(7 downto 0);
    awvalid, awready : std_logic;
    wdata : std_logic_vector(31 downto 0);
    wstrb : std_logic_vector(3 downto 0);
    wvalid, wready : std_logic;
    bresp : std_logic_vector(1 downto 0);
    bvalid, bready : std_logic;
    araddr : std_logic_vector(7 downto 0);
    arvalid, arready : std_logic;
    rdata : std_logic_vector(31 downto 0);
    rresp : std_logic_vector(1 downto 0);
    rvalid, rready : std_logic;
  end record;

  constant AXIL_Z : axil_bus_t := (
    awaddr => (others => 'Z'), wdata => (others => 'Z'), wstrb => (others => 'Z'), bresp => "ZZ",
    araddr => (others => 'Z'), rdata => (others => 'Z'), rresp => "ZZ", others => 'Z');

  constant RESP_OKAY : std_logic_vector(1 downto 0) := "00";
  constant RESP_SLVERR : std_logic_vector(1 downto 0) := "10";

  procedure manager_idle(signal b : inout axil_bus_t);
  procedure axil_write(signal clk : in std_logic; signal b : inout axil_bus_t;
                       addr : natural; data : std_logic_vector(31 downto 0);
                       strobe : std_logic_vector(3 downto 0) := "1111"; resp : out std_logic_vector(1 downto 0));
  procedure axil_read(signal clk : in std_logic; signal b : inout axil_bus_t;
                      addr : natural; data : out std_logic_vector(31 downto 0); resp : out std_logic_vector(1 downto 0));
end package;

package body axil_pkg is
  procedure manager_idle(signal b : inout axil_bus_t) is
  begin
    b <= AXIL_Z;
    b.awvalid <= '0';
    b.wvalid <= '0';
    b.bready <= '0';
    b.arvalid <= '0';
    b.rready <= '0';
    b.awaddr <= (others => '0');
    b.araddr <= (others => '0');
    b.wdata <= (others => '0');
    b.wstrb <= (others => '0');
  end procedure;

  procedure axil_write(signal clk : in std_logic; signal b : inout axil_bus_t;
                       addr : natural; data : std_logic_vector(31 downto 0);
                       strobe : std_logic_vector(3 downto 0) := "1111"; resp : out std_logic_vector(1 downto 0)) is
    variable aw_done, w_done : boolean := false;
  begin
    b.awaddr <= std_logic_vector(to_unsigned(addr, 8));
    b.awvalid <= '1';
    b.wdata <= data;
    b.wstrb <= strobe;
    b.wvalid <= '1';
    loop
      wait until rising_edge(clk);
      if b.awready = '1' then
        aw_done := true;
        b.awvalid <= '0';
      end if;
      if b.wready = '1' then
        w_done := true;
        b.wvalid <= '0';
      end if;
      exit when aw_done and w_done;
    end loop;
    b.bready <= '1';
    wait until rising_edge(clk) and b.bvalid = '1';
    resp := b.bresp;
    b.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal b : inout axil_bus_t;
                      addr : natural; data : out std_logic_vector(31 downto 0); resp : out std_logic_vector(1 downto 0)) is
  begin
    b.araddr <= std_logic_vector(to_unsigned(addr, 8));
    b.arvalid <= '1';
    wait until rising_edge(clk) and b.arready = '1';
    b.arvalid <= '0';
    b.rready <= '1';
    wait until rising_edge(clk) and b.rvalid = '1';
    data := b.rdata;
    resp := b.rresp;
    b.rready <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (ID : std_logic_vector(31 downto 0) := x"CAFE0001");
  port (clk, rst_n : in std_logic; bus_io : inout axil_bus_t; irq : out std_logic);
end entity;

architecture rtl of axil_regs is
  type reg_file_t is array (0 to 3) of std_logic_vector(31 downto 0);
  signal regs : reg_file_t := (others => (others => '0'));
  signal status : unsigned(31 downto 0) := (others => '0');
  signal aw_latched, w_latched : boolean := false;
  signal aw_addr : std_logic_vector(7 downto 0);
  signal w_data : std_logic_vector(31 downto 0);
  signal w_strb : std_logic_vector(3 downto 0);
begin
  -- The subordinate drives only the ready and response fields.
  drive : process (all)
  begin
    bus_io <= AXIL_Z;
    bus_io.awready <= '1' when not aw_latched and rst_n = '1' else '0';
    bus_io.wready <= '1' when not w_latched and rst_n = '1' else '0';
  end process;

  irq <= regs(1)(0) and regs(2)(0);

  write_channel : process (clk)
    variable index : natural;
    variable resp : std_logic_vector(1 downto 0);
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        aw_latched <= false;
        w_latched <= false;
        bus_io.bvalid <= '0';
        bus_io.bresp <= RESP_OKAY;
      else
        if bus_io.awvalid = '1' and not aw_latched then
          aw_addr <= bus_io.awaddr;
          aw_latched <= true;
        end if;
        if bus_io.wvalid = '1' and not w_latched then
          w_data <= bus_io.wdata;
          w_strb <= bus_io.wstrb;
          w_latched <= true;
        end if;
        if aw_latched and w_latched and bus_io.bvalid /= '1' then
          index := to_integer(unsigned(aw_addr(3 downto 2)));
          resp := RESP_OKAY;
          if aw_addr(7 downto 4) /= "0000" or index = 0 then
            resp := RESP_SLVERR;
          else
            for lane in 0 to 3 loop
              if w_strb(lane) = '1' then
                regs(index)(8 * lane + 7 downto 8 * lane) <= w_data(8 * lane + 7 downto 8 * lane);
              end if;
            end loop;
          end if;
          bus_io.bresp <= resp;
          bus_io.bvalid <= '1';
        elsif bus_io.bvalid = '1' and bus_io.bready = '1' then
          bus_io.bvalid <= '0';
          aw_latched <= false;
          w_latched <= false;
        end if;
      end if;
    end if;
  end process;

  read_channel : process (clk)
    variable index : natural;
  begin
    if rising_edge(clk) then
      status <= status + 1;
      if rst_n = '0' then
        bus_io.arready <= '0';
        bus_io.rvalid <= '0';
        bus_io.rdata <= (others => '0');
        bus_io.rresp <= RESP_OKAY;
      elsif bus_io.rvalid = '1' then
        bus_io.arready <= '0';
        if bus_io.rready = '1' then
          bus_io.rvalid <= '0';
        end if;
      elsif bus_io.arvalid = '1' and bus_io.arready = '0' then
        bus_io.arready <= '1';
      elsif bus_io.arvalid = '1' and bus_io.arready = '1' then
        bus_io.arready <= '0';
        index := to_integer(unsigned(bus_io.araddr(3 downto 2)));
        bus_io.rresp <= RESP_OKAY;
        case to_integer(unsigned(bus_io.araddr)) is
          when 16#00# => bus_io.rdata <= ID;
          when 16#04# | 16#08# | 16#0C# => bus_io.rdata <= regs(index);
          when 16#10# => bus_io.rdata <= std_logic_vector(status);
          when others =>
            bus_io.rdata <= x"DEADBEEF";
            bus_io.rresp <= RESP_SLVERR;
        end case;
        bus_io.rvalid <= '1';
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

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst_n : std_logic := '0';
  signal axil : axil_bus_t;
  signal irq : std_logic;
  signal running : boolean := true;
  signal errors : natural := 0;
begin
  clk <= not clk after 4 ns when running;

  dut : entity work.axil_regs port map (clk => clk, rst_n => rst_n, bus_io => axil, irq => irq);

  irq_watch : process (irq)
  begin
    if irq'event then
      report "irq -> " & std_logic'image(irq) & " at " & to_string(now, ns);
    end if;
  end process;

  test : process
    variable data : std_logic_vector(31 downto 0);
    variable resp : std_logic_vector(1 downto 0);
    variable local_errors : natural := 0;

    procedure expect_read(addr : natural; value : std_logic_vector(31 downto 0); what : string) is
    begin
      axil_read(clk, axil, addr, data, resp);
      if data /= value or resp /= RESP_OKAY then
        report what & ": read " & to_hstring(data) & " resp " & to_string(resp) & " expected "
          & to_hstring(value) severity error;
        local_errors := local_errors + 1;
      end if;
    end procedure;
  begin
    manager_idle(axil);
    wait for 20 ns;
    wait until rising_edge(clk);
    rst_n <= '1';
    wait until rising_edge(clk);
    expect_read(16#00#, x"CAFE0001", "id");
    axil_write(clk, axil, 16#04#, x"12345678", resp => resp);
    expect_read(16#04#, x"12345678", "reg1");
    axil_write(clk, axil, 16#04#, x"AABBCCDD", "0101", resp);
    expect_read(16#04#, x"12BB56DD", "reg1 strobed");
    axil_write(clk, axil, 16#08#, x"00000001", resp => resp);
    axil_write(clk, axil, 16#00#, x"FFFFFFFF", resp => resp);
    assert resp = RESP_SLVERR report "write to the id register accepted" severity error;
    axil_read(clk, axil, 16#40#, data, resp);
    report "read of 0x40: " & to_hstring(data) & " resp " & to_string(resp) & " rdata driven by "
      & std_logic'image(axil.rdata(0)) & ", awaddr " & to_hstring(axil.awaddr);
    axil_read(clk, axil, 16#10#, data, resp);
    report "status counter " & integer'image(to_integer(unsigned(data))) & " at " & to_string(now, ns);
    axil_write(clk, axil, 16#0C#, x"0000BEEF", "0011", resp);
    expect_read(16#0C#, x"0000BEEF", "reg3");
    axil_write(clk, axil, 16#04#, x"00000000", "0001", resp);
    wait until rising_edge(clk);
    errors <= local_errors;
    report "done: " & integer'image(local_errors) & " errors, irq " & std_logic'image(irq);
    running <= false;
    wait;
  end process;
end architecture;
