library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  constant ADDR_W : positive := 6;
  constant DATA_W : positive := 32;
  subtype addr_t is std_logic_vector(ADDR_W - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  subtype resp_t is std_logic_vector(1 downto 0);
  constant RESP_OKAY   : resp_t := "00";
  constant RESP_SLVERR : resp_t := "10";

  type axil_m2s_t is record
    awaddr  : addr_t;
    awvalid : std_logic;
    wdata   : data_t;
    wstrb   : std_logic_vector(DATA_W / 8 - 1 downto 0);
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : addr_t;
    arvalid : std_logic;
    rready  : std_logic;
  end record;

  type axil_s2m_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : resp_t;
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : data_t;
    rresp   : resp_t;
    rvalid  : std_logic;
  end record;

  constant AXIL_M2S_IDLE : axil_m2s_t := (awaddr => (others => '0'), awvalid => '0',
    wdata => (others => '0'), wstrb => (others => '0'), wvalid => '0', bready => '0',
    araddr => (others => '0'), arvalid => '0', rready => '0');

  type reg_array_t is array (natural range <>) of data_t;

  function apply_strobe(old, new_data : data_t; strb : std_logic_vector) return data_t;
end package;

package body axil_pkg is
  function apply_strobe(old, new_data : data_t; strb : std_logic_vector) return data_t is
    variable r : data_t := old;
  begin
    for i in strb'range loop
      if strb(i) = '1' then
        r(8 * i + 7 downto 8 * i) := new_data(8 * i + 7 downto 8 * i);
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regfile is
  generic (NUM_REGS : positive := 8; RO_MASK : std_logic_vector := x"80");
  port (
    aclk, aresetn : in  std_logic;
    m2s           : in  axil_m2s_t;
    s2m           : out axil_s2m_t;
    regs_out      : out reg_array_t(0 to NUM_REGS - 1);
    status_in     : in  data_t);
end entity;

architecture rtl of axil_regfile is
  signal regs : reg_array_t(0 to NUM_REGS - 1) := (others => (others => '0'));
  signal r    : axil_s2m_t := (awready => '0', wready => '0', bresp => RESP_OKAY, bvalid => '0',
                               arready => '0', rdata => (others => '0'), rresp => RESP_OKAY,
                               rvalid => '0');
  alias ro : std_logic_vector(RO_MASK'length - 1 downto 0) is RO_MASK;
begin
  s2m      <= r;
  regs_out <= regs;

  process (aclk)
    variable idx : natural;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        regs <= (others => (others => '0'));
        r.awready <= '0'; r.wready <= '0'; r.bvalid <= '0';
        r.arready <= '0'; r.rvalid <= '0';
      else
        -- write channel: accept address and data together
        r.awready <= '0';
        r.wready  <= '0';
        if m2s.awvalid = '1' and m2s.wvalid = '1' and r.bvalid = '0' and r.awready = '0' then
          r.awready <= '1';
          r.wready  <= '1';
          idx := to_integer(unsigned(m2s.awaddr(ADDR_W - 1 downto 2)));
          r.bvalid <= '1';
          if idx >= NUM_REGS then
            r.bresp <= RESP_SLVERR;
          elsif ro(idx) = '1' then
            r.bresp <= RESP_SLVERR;
          else
            r.bresp <= RESP_OKAY;
            regs(idx) <= apply_strobe(regs(idx), m2s.wdata, m2s.wstrb);
          end if;
        elsif r.bvalid = '1' and m2s.bready = '1' then
          r.bvalid <= '0';
        end if;

        -- read channel
        r.arready <= '0';
        if m2s.arvalid = '1' and r.rvalid = '0' and r.arready = '0' then
          r.arready <= '1';
          idx := to_integer(unsigned(m2s.araddr(ADDR_W - 1 downto 2)));
          r.rvalid <= '1';
          if idx >= NUM_REGS then
            r.rresp <= RESP_SLVERR;
            r.rdata <= x"DEADBEEF";
          elsif ro(idx) = '1' then
            r.rresp <= RESP_OKAY;
            r.rdata <= status_in;
          else
            r.rresp <= RESP_OKAY;
            r.rdata <= regs(idx);
          end if;
        elsif r.rvalid = '1' and m2s.rready = '1' then
          r.rvalid <= '0';
        end if;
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
  signal aclk    : std_logic := '0';
  signal aresetn : std_logic := '0';
  signal m2s     : axil_m2s_t := AXIL_M2S_IDLE;
  signal s2m     : axil_s2m_t;
  signal regs    : reg_array_t(0 to 7);
  signal status  : data_t := x"0000CAFE";
  signal done    : boolean := false;
begin
  aclk <= not aclk after 5 ns when not done;

  dut : entity work.axil_regfile
    generic map (NUM_REGS => 8, RO_MASK => "10000000")
    port map (aclk => aclk, aresetn => aresetn, m2s => m2s, s2m => s2m, regs_out => regs,
              status_in => status);

  process
    procedure axil_write(addr : natural; data : data_t; strb : std_logic_vector(3 downto 0);
                         resp : out resp_t) is
    begin
      m2s.awaddr  <= std_logic_vector(to_unsigned(addr, ADDR_W));
      m2s.awvalid <= '1';
      m2s.wdata   <= data;
      m2s.wstrb   <= strb;
      m2s.wvalid  <= '1';
      m2s.bready  <= '1';
      wait until rising_edge(aclk) and s2m.awready = '1';
      m2s.awvalid <= '0';
      m2s.wvalid  <= '0';
      if s2m.bvalid /= '1' then
        wait until rising_edge(aclk) and s2m.bvalid = '1';
      end if;
      resp := s2m.bresp;
      wait until rising_edge(aclk);
      m2s.bready <= '0';
    end procedure;

    procedure axil_read(addr : natural; data : out data_t; resp : out resp_t) is
    begin
      m2s.araddr  <= std_logic_vector(to_unsigned(addr, ADDR_W));
      m2s.arvalid <= '1';
      m2s.rready  <= '1';
      wait until rising_edge(aclk) and s2m.arready = '1';
      m2s.arvalid <= '0';
      if s2m.rvalid /= '1' then
        wait until rising_edge(aclk) and s2m.rvalid = '1';
      end if;
      data := s2m.rdata;
      resp := s2m.rresp;
      wait until rising_edge(aclk);
      m2s.rready <= '0';
    end procedure;

    variable resp : resp_t;
    variable d    : data_t;
    variable errors : natural := 0;
  begin
    wait for 22 ns;
    aresetn <= '1';
    wait until rising_edge(aclk);

    for i in 0 to 6 loop
      axil_write(4 * i, std_logic_vector(to_unsigned(16#1111# * (i + 1), 32)), "1111", resp);
      assert resp = RESP_OKAY report "write " & integer'image(i) & " failed" severity error;
    end loop;
    axil_write(4, x"AB00CD00", "1010", resp);
    axil_write(28, x"FFFFFFFF", "1111", resp);
    report "write to read-only register: resp " & to_string(resp);
    axil_write(40, x"12345678", "1111", resp);
    report "write out of range: resp " & to_string(resp);

    for i in 0 to 9 loop
      axil_read(4 * i, d, resp);
      report "reg " & integer'image(i) & " = " & to_hstring(d) & " resp " & to_string(resp);
    end loop;
    axil_read(4, d, resp);
    if d /= x"AB00CD22" then
      errors := errors + 1;
    end if;
    assert regs(6) = x"00007777" report "register port differs" severity error;
    report "errors: " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
