library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  type axil_m_t is record
    awaddr  : std_logic_vector(7 downto 0);
    awvalid : std_logic;
    wdata   : std_logic_vector(31 downto 0);
    wstrb   : std_logic_vector(3 downto 0);
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : std_logic_vector(7 downto 0);
    arvalid : std_logic;
    rready  : std_logic;
  end record;
  type axil_s_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : std_logic_vector(1 downto 0);
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : std_logic_vector(31 downto 0);
    rresp   : std_logic_vector(1 downto 0);
    rvalid  : std_logic;
  end record;
  constant AXIL_M_IDLE : axil_m_t := (awaddr => (others => '0'), awvalid => '0', wdata => (others => '0'),
                                      wstrb => (others => '0'), wvalid => '0', bready => '0',
                                      araddr => (others => '0'), arvalid => '0', rready => '0');

  procedure axil_write(signal clk : in std_logic; signal m : out axil_m_t; signal s : in axil_s_t;
                       addr : natural; data : std_logic_vector(31 downto 0);
                       variable resp : out std_logic_vector(1 downto 0));
  procedure axil_read(signal clk : in std_logic; signal m : out axil_m_t; signal s : in axil_s_t;
                      addr : natural; variable data : out std_logic_vector(31 downto 0);
                      variable resp : out std_logic_vector(1 downto 0));
end package;

package body axil_pkg is
  procedure axil_write(signal clk : in std_logic; signal m : out axil_m_t; signal s : in axil_s_t;
                       addr : natural; data : std_logic_vector(31 downto 0);
                       variable resp : out std_logic_vector(1 downto 0)) is
    variable aw_done, w_done : boolean := false;
  begin
    m.awaddr <= std_logic_vector(to_unsigned(addr, 8));
    m.awvalid <= '1';
    m.wdata <= data;
    m.wstrb <= "1111";
    m.wvalid <= '1';
    m.bready <= '0';
    loop
      wait until rising_edge(clk);
      if s.awready = '1' then aw_done := true; m.awvalid <= '0'; end if;
      if s.wready = '1' then w_done := true; m.wvalid <= '0'; end if;
      exit when aw_done and w_done;
    end loop;
    m.bready <= '1';
    wait until rising_edge(clk) and s.bvalid = '1' for 1 us;
    assert s.bvalid = '1' report "write response timeout" severity failure;
    resp := s.bresp;
    m.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal m : out axil_m_t; signal s : in axil_s_t;
                      addr : natural; variable data : out std_logic_vector(31 downto 0);
                      variable resp : out std_logic_vector(1 downto 0)) is
  begin
    m.araddr <= std_logic_vector(to_unsigned(addr, 8));
    m.arvalid <= '1';
    wait until rising_edge(clk) and s.arready = '1';
    m.arvalid <= '0';
    m.rready <= '1';
    wait until rising_edge(clk) and s.rvalid = '1' for 1 us;
    if s.rvalid /= '1' then
      report "read timeout at " & integer'image(addr) severity error;
      data := (others => 'X');
      resp := "11";
    else
      data := s.rdata;
      resp := s.rresp;
    end if;
    m.rready <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (N_REGS : positive := 4; LATENCY : natural := 2);
  port (clk, rst : in std_logic; m : in axil_m_t; s : out axil_s_t; leds : out std_logic_vector(7 downto 0));
end;

architecture rtl of axil_regs is
  type regs_t is array (0 to N_REGS - 1) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  type wstate_t is (W_IDLE, W_RESP);
  type rstate_t is (R_IDLE, R_WAIT, R_DATA);
  signal wstate : wstate_t := W_IDLE;
  signal rstate : rstate_t := R_IDLE;
  signal rcount : natural range 0 to LATENCY := 0;
  signal raddr : natural range 0 to 255 := 0;
  signal so : axil_s_t;
begin
  s <= so;
  leds <= regs(0)(7 downto 0);

  write_fsm : process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      so.awready <= '0';
      so.wready <= '0';
      if rst = '1' then
        wstate <= W_IDLE;
        so.bvalid <= '0';
        so.bresp <= "00";
        regs <= (others => (others => '0'));
      else
        case wstate is
          when W_IDLE =>
            if m.awvalid = '1' and m.wvalid = '1' then
              so.awready <= '1';
              so.wready <= '1';
              idx := to_integer(unsigned(m.awaddr(7 downto 2)));
              if idx < N_REGS then
                for b in 0 to 3 loop
                  if m.wstrb(b) = '1' then
                    regs(idx)(8 * b + 7 downto 8 * b) <= m.wdata(8 * b + 7 downto 8 * b);
                  end if;
                end loop;
                so.bresp <= "00";
              else
                so.bresp <= "10";
              end if;
              so.bvalid <= '1';
              wstate <= W_RESP;
            end if;
          when W_RESP =>
            if m.bready = '1' then
              so.bvalid <= '0';
              wstate <= W_IDLE;
            end if;
        end case;
      end if;
    end if;
  end process;

  read_fsm : process (clk)
  begin
    if rising_edge(clk) then
      so.arready <= '0';
      if rst = '1' then
        rstate <= R_IDLE;
        so.rvalid <= '0';
        so.rdata <= (others => '0');
        so.rresp <= "00";
      else
        case rstate is
          when R_IDLE =>
            if m.arvalid = '1' then
              so.arready <= '1';
              raddr <= to_integer(unsigned(m.araddr));
              rcount <= LATENCY;
              rstate <= R_WAIT;
            end if;
          when R_WAIT =>
            if rcount = 0 then
              if raddr / 4 < N_REGS then
                so.rdata <= regs(raddr / 4);
                so.rresp <= "00";
              elsif raddr = 16#FC# then
                -- A hung register: never answers.
                rstate <= R_WAIT;
                rcount <= 0;
              else
                so.rdata <= x"DEADBEEF";
                so.rresp <= "10";
              end if;
              if raddr /= 16#FC# then
                so.rvalid <= '1';
                rstate <= R_DATA;
              end if;
            else
              rcount <= rcount - 1;
            end if;
          when R_DATA =>
            if m.rready = '1' then
              so.rvalid <= '0';
              rstate <= R_IDLE;
            end if;
        end case;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity tb is
end;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m : axil_m_t := AXIL_M_IDLE;
  signal s : axil_s_t;
  signal leds : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  signal bvalid_events : natural := 0;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.axil_regs generic map (N_REGS => 4, LATENCY => 2)
    port map (clk => clk, rst => rst, m => m, s => s, leds => leds);

  count : process (s.bvalid)
  begin
    if s.bvalid'event and s.bvalid = '1' then
      bvalid_events <= bvalid_events + 1;
    end if;
  end process;

  stim : process
    variable resp : std_logic_vector(1 downto 0);
    variable data : std_logic_vector(31 downto 0);
    variable errors : natural := 0;
    type vals_t is array (natural range <>) of std_logic_vector(31 downto 0);
    constant vals : vals_t := (x"12345678", x"0000FFFF", x"A5A5A5A5", x"00000001");
    variable t0 : time;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    for i in vals'range loop
      axil_write(clk, m, s, 4 * i, vals(i), resp);
      report "write " & integer'image(i) & " resp " & to_string(resp) & " at " & time'image(now);
    end loop;
    axil_write(clk, m, s, 16#40#, x"FFFFFFFF", resp);
    report "write out of range resp " & to_string(resp);
    for i in vals'range loop
      axil_read(clk, m, s, 4 * i, data, resp);
      if data /= vals(i) then
        errors := errors + 1;
        report "mismatch at " & integer'image(i) & ": " & to_hstring(data) severity error;
      else
        report "read " & integer'image(i) & " = " & to_hstring(data) & " resp " & to_string(resp);
      end if;
    end loop;
    axil_read(clk, m, s, 16#80#, data, resp);
    report "read unmapped " & to_hstring(data) & " resp " & to_string(resp);
    t0 := now;
    axil_read(clk, m, s, 16#FC#, data, resp);
    report "hung read took " & time'image(now - t0) & " resp " & to_string(resp);
    report "leds " & to_string(leds) & " bvalid rose " & integer'image(bvalid_events) & " times";
    report "errors " & integer'image(errors);
    done <= true;
    wait for 20 ns;
    std.env.finish;
  end process;
end;
