-- AXI-stream and AXI-lite bus functional models as procedures on record signals whose vector fields
-- are left unconstrained in the type and sized where the signals are declared. Each bus is one
-- inout record parameter: the master drives its fields and reads the slave's, and it releases
-- the master's drivers of the slave's fields by driving them with 'Z'.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axi_pkg is
  type axis_t is record
    tdata : std_logic_vector;
    tkeep : std_logic_vector;
    tvalid : std_logic;
    tready : std_logic;
    tlast : std_logic;
  end record;

  type axil_t is record
    awaddr : unsigned;
    awvalid, awready : std_logic;
    wdata : std_logic_vector;
    wvalid, wready : std_logic;
    bresp : std_logic_vector(1 downto 0);
    bvalid, bready : std_logic;
    araddr : unsigned;
    arvalid, arready : std_logic;
    rdata : std_logic_vector;
    rresp : std_logic_vector(1 downto 0);
    rvalid, rready : std_logic;
  end record;

  procedure axil_write(signal clk : in std_logic; signal bus_s : inout axil_t; addr : natural;
                       data : std_logic_vector; resp : out std_logic_vector(1 downto 0));
  procedure axil_read(signal clk : in std_logic; signal bus_s : inout axil_t; addr : natural;
                      data : out std_logic_vector; resp : out std_logic_vector(1 downto 0));
  procedure axis_send(signal clk : in std_logic; signal s : inout axis_t; word : std_logic_vector; last : boolean);
end package;

package body axi_pkg is
  procedure axil_write(signal clk : in std_logic; signal bus_s : inout axil_t; addr : natural;
                       data : std_logic_vector; resp : out std_logic_vector(1 downto 0)) is
    variable aw_done, w_done : boolean := false;
  begin
    bus_s.awaddr <= to_unsigned(addr, bus_s.awaddr'length);
    bus_s.awvalid <= '1';
    bus_s.wdata <= data;
    bus_s.wvalid <= '1';
    bus_s.bready <= '1';
    loop
      wait until rising_edge(clk);
      if bus_s.awready = '1' then
        aw_done := true;
        bus_s.awvalid <= '0';
      end if;
      if bus_s.wready = '1' then
        w_done := true;
        bus_s.wvalid <= '0';
      end if;
      exit when aw_done and w_done;
    end loop;
    if bus_s.bvalid /= '1' then
      wait until rising_edge(clk) and bus_s.bvalid = '1' for 100 ns;
    end if;
    resp := bus_s.bresp;
    bus_s.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal bus_s : inout axil_t; addr : natural;
                      data : out std_logic_vector; resp : out std_logic_vector(1 downto 0)) is
  begin
    bus_s.araddr <= to_unsigned(addr, bus_s.araddr'length);
    bus_s.arvalid <= '1';
    bus_s.rready <= '1';
    wait until rising_edge(clk) and bus_s.arready = '1';
    bus_s.arvalid <= '0';
    if bus_s.rvalid /= '1' then
      wait until rising_edge(clk) and bus_s.rvalid = '1';
    end if;
    data := bus_s.rdata;
    resp := bus_s.rresp;
    bus_s.rready <= '0';
  end procedure;

  procedure axis_send(signal clk : in std_logic; signal s : inout axis_t; word : std_logic_vector; last : boolean) is
  begin
    s.tdata <= word;
    s.tkeep <= (s.tkeep'range => '1');
    s.tvalid <= '1';
    s.tlast <= '1' when last else '0';
    wait until rising_edge(clk) and s.tready = '1';
    s.tvalid <= '0';
    s.tlast <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal stop_clk : boolean := false;
  signal lite : axil_t(awaddr(3 downto 0), araddr(3 downto 0), wdata(31 downto 0), rdata(31 downto 0));
  signal stream : axis_t(tdata(15 downto 0), tkeep(1 downto 0));
  type reg_file is array (0 to 3) of std_logic_vector(31 downto 0);
  signal regs : reg_file := (others => (others => '0'));
  signal stream_sum : unsigned(31 downto 0) := (others => '0');
  signal packets : natural := 0;
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns when not stop_clk;

  -- register slave: write address and data are taken together, then one response cycle
  lite_slave : process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      lite.awready <= '0';
      lite.wready <= '0';
      lite.arready <= '0';
      if lite.awvalid = '1' and lite.wvalid = '1' and lite.awready /= '1' and lite.bvalid /= '1' then
        lite.awready <= '1';
        lite.wready <= '1';
        idx := to_integer(lite.awaddr(3 downto 2));
        if lite.awaddr(1 downto 0) /= "00" then
          lite.bresp <= "10";
        else
          lite.bresp <= "00";
          regs(idx) <= lite.wdata;
        end if;
        lite.bvalid <= '1';
      elsif lite.bvalid = '1' and lite.bready = '1' then
        lite.bvalid <= '0';
      end if;
      if lite.arvalid = '1' and lite.arready /= '1' and lite.rvalid /= '1' then
        lite.arready <= '1';
        lite.rdata <= regs(to_integer(lite.araddr(3 downto 2)));
        lite.rresp <= "00";
        lite.rvalid <= '1';
      elsif lite.rvalid = '1' and lite.rready = '1' then
        lite.rvalid <= '0';
      end if;
    end if;
  end process;

  -- stream sink: accepts every other cycle and sums the words of each packet into register 3's scale
  stream_sink : process (clk)
    variable toggle : std_logic := '0';
    variable acc : unsigned(31 downto 0) := (others => '0');
  begin
    if rising_edge(clk) then
      toggle := not toggle;
      stream.tready <= toggle;
      if stream.tvalid = '1' and stream.tready = '1' then
        acc := acc + resize(unsigned(stream.tdata) * unsigned(regs(3)(7 downto 0)), 32);
        if stream.tlast = '1' then
          stream_sum <= acc;
          acc := (others => '0');
          packets <= packets + 1;
        end if;
      end if;
    end if;
  end process;

  master : process
    variable resp : std_logic_vector(1 downto 0);
    variable rd : std_logic_vector(31 downto 0);
    variable expected : natural;
    procedure expect(cond : boolean; msg : string) is
    begin
      if not cond then
        report "mismatch: " & msg severity error;
        errors <= errors + 1;
      end if;
    end procedure;
  begin
    lite.awvalid <= '0';
    lite.wvalid <= '0';
    lite.bready <= '0';
    lite.arvalid <= '0';
    lite.rready <= '0';
    stream.tvalid <= '0';
    stream.tlast <= '0';
    -- the slave's fields: passing the whole record as inout gives this process drivers for them too
    lite.awready <= 'Z';
    lite.wready <= 'Z';
    lite.arready <= 'Z';
    lite.bvalid <= 'Z';
    lite.rvalid <= 'Z';
    lite.bresp <= "ZZ";
    lite.rresp <= "ZZ";
    lite.rdata <= (lite.rdata'range => 'Z');
    stream.tready <= 'Z';
    wait until rising_edge(clk);
    for i in 0 to 3 loop
      axil_write(clk, lite, 4 * i, std_logic_vector(to_unsigned(16#1000# * (i + 1) + i, 32)), resp);
      expect(resp = "00", "write response " & to_string(resp) & " at " & integer'image(4 * i));
    end loop;
    axil_write(clk, lite, 6, x"deadbeef", resp);
    expect(resp = "10", "misaligned write gives SLVERR, got " & to_string(resp));
    for i in 3 downto 0 loop
      axil_read(clk, lite, 4 * i, rd, resp);
      report "reg " & integer'image(i) & " = 0x" & to_hstring(rd);
      expect(rd = std_logic_vector(to_unsigned(16#1000# * (i + 1) + i, 32)), "read back " & to_hstring(rd));
    end loop;
    for p in 1 to 3 loop
      expected := 0;
      for w in 1 to p + 1 loop
        axis_send(clk, stream, std_logic_vector(to_unsigned(w * 256 + p, 16)), w = p + 1);
        expected := expected + (w * 256 + p) * 3;
      end loop;
      wait until packets = p for 200 ns;
      expect(packets = p, "packet " & integer'image(p) & " not seen");
      report "packet " & integer'image(p) & " sum 0x" & to_hstring(stream_sum) & " lanes " &
             to_string(stream.tkeep);
      expect(to_integer(stream_sum) = expected, "stream sum " & integer'image(to_integer(stream_sum)) &
             " /= " & integer'image(expected));
    end loop;
    wait for 0 ns;
    report "done, " & integer'image(errors) & " errors, awaddr width " & integer'image(lite.awaddr'length) &
           ", tdata " & integer'image(stream.tdata'length) & " bits " & to_string(stream.tdata'left) &
           " downto " & to_string(stream.tdata'right);
    stop_clk <= true;
    wait;
  end process;
end architecture;
