library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axi_pkg is
  constant AW : positive := 8;
  constant DW : positive := 32;
  subtype addr_t is std_logic_vector(AW - 1 downto 0);
  subtype data_t is std_logic_vector(DW - 1 downto 0);
  type resp_t is (OKAY, EXOKAY, SLVERR, DECERR);

  type axi_m2s_t is record
    awaddr  : addr_t;
    awvalid : std_logic;
    wdata   : data_t;
    wstrb   : std_logic_vector(DW / 8 - 1 downto 0);
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : addr_t;
    arvalid : std_logic;
    rready  : std_logic;
  end record;

  type axi_s2m_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : resp_t;
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : data_t;
    rresp   : resp_t;
    rvalid  : std_logic;
  end record;

  constant M2S_IDLE : axi_m2s_t := (awaddr => (others => '0'), awvalid => '0', wdata => (others => '0'),
    wstrb => (others => '0'), wvalid => '0', bready => '0', araddr => (others => '0'), arvalid => '0',
    rready => '0');

  procedure axi_write(signal clk : in std_logic; signal m : out axi_m2s_t; signal s : in axi_s2m_t;
                      addr : natural; data : data_t; strb : std_logic_vector := "1111";
                      variable resp : out resp_t);
  procedure axi_read(signal clk : in std_logic; signal m : out axi_m2s_t; signal s : in axi_s2m_t;
                     addr : natural; variable data : out data_t; variable resp : out resp_t);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package body axi_pkg is
  procedure axi_write(signal clk : in std_logic; signal m : out axi_m2s_t; signal s : in axi_s2m_t;
                      addr : natural; data : data_t; strb : std_logic_vector := "1111";
                      variable resp : out resp_t) is
    variable aw_done, w_done : boolean := false;
  begin
    m <= M2S_IDLE;
    m.awaddr <= std_logic_vector(to_unsigned(addr, AW));
    m.awvalid <= '1';
    m.wdata <= data;
    m.wstrb <= strb;
    m.wvalid <= '1';
    m.bready <= '1';
    loop
      wait until rising_edge(clk);
      if s.awready = '1' then aw_done := true; m.awvalid <= '0'; end if;
      if s.wready = '1' then w_done := true; m.wvalid <= '0'; end if;
      exit when aw_done and w_done;
    end loop;
    wait until rising_edge(clk) and s.bvalid = '1';
    resp := s.bresp;
    m.bready <= '0';
  end procedure;

  procedure axi_read(signal clk : in std_logic; signal m : out axi_m2s_t; signal s : in axi_s2m_t;
                     addr : natural; variable data : out data_t; variable resp : out resp_t) is
  begin
    m <= M2S_IDLE;
    m.araddr <= std_logic_vector(to_unsigned(addr, AW));
    m.arvalid <= '1';
    m.rready <= '1';
    wait until rising_edge(clk) and s.arready = '1';
    m.arvalid <= '0';
    wait until rising_edge(clk) and s.rvalid = '1';
    data := s.rdata;
    resp := s.rresp;
    m.rready <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

entity regbank is
  generic (NREGS : positive := 4; ID_VALUE : data_t := x"CAFE0001");
  port (
    clk, rst_n : in std_logic;
    m : in axi_m2s_t;
    s : out axi_s2m_t;
    ctrl : out data_t;
    irq : out std_logic
  );
end entity;

architecture rtl of regbank is
  -- 0: ID (read only), 1: CTRL, 2: STATUS (write 1 to clear), 3..: scratch
  type regs_t is array (0 to NREGS + 2) of data_t;
  signal regs : regs_t := (others => (others => '0'));
  signal aw_ok, w_ok : boolean := false;
  signal awaddr_q : addr_t;
  signal wdata_q : data_t;
  signal wstrb_q : std_logic_vector(3 downto 0);
  signal bvalid, rvalid : std_logic := '0';
  signal counter : unsigned(7 downto 0) := (others => '0');
begin
  s.awready <= '1' when not aw_ok and m.awvalid = '1' else '0';
  s.wready <= '1' when not w_ok and m.wvalid = '1' else '0';
  s.bvalid <= bvalid;
  s.rvalid <= rvalid;
  s.arready <= '1' when rvalid = '0' and m.arvalid = '1' else '0';
  ctrl <= regs(1);
  irq <= or regs(2);

  process (clk)
    variable idx : natural;
    variable v : data_t;
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        regs <= (others => (others => '0'));
        aw_ok <= false;
        w_ok <= false;
        bvalid <= '0';
        rvalid <= '0';
        counter <= (others => '0');
      else
        -- status bit 0 set when the counter wraps, if enabled by ctrl bit 0
        if regs(1)(0) = '1' then
          counter <= counter + 1;
          if counter = x"FF" then
            regs(2)(0) <= '1';
          end if;
        end if;
        if m.awvalid = '1' and not aw_ok then
          aw_ok <= true;
          awaddr_q <= m.awaddr;
        end if;
        if m.wvalid = '1' and not w_ok then
          w_ok <= true;
          wdata_q <= m.wdata;
          wstrb_q <= m.wstrb;
        end if;
        if aw_ok and w_ok and bvalid = '0' then
          idx := to_integer(unsigned(awaddr_q(AW - 1 downto 2)));
          if awaddr_q(1 downto 0) /= "00" or idx > regs'high then
            s.bresp <= DECERR;
          elsif idx = 0 then
            s.bresp <= SLVERR;
          else
            s.bresp <= OKAY;
            v := regs(idx);
            for b in 0 to 3 loop
              if wstrb_q(b) = '1' then
                v(8 * b + 7 downto 8 * b) := wdata_q(8 * b + 7 downto 8 * b);
              end if;
            end loop;
            if idx = 2 then
              regs(2) <= regs(2) and not wdata_q;
            else
              regs(idx) <= v;
            end if;
          end if;
          bvalid <= '1';
        end if;
        if bvalid = '1' and m.bready = '1' then
          bvalid <= '0';
          aw_ok <= false;
          w_ok <= false;
        end if;
        if m.arvalid = '1' and rvalid = '0' then
          idx := to_integer(unsigned(m.araddr(AW - 1 downto 2)));
          rvalid <= '1';
          if idx > regs'high then
            s.rdata <= (others => '0');
            s.rresp <= DECERR;
          elsif idx = 0 then
            s.rdata <= ID_VALUE;
            s.rresp <= OKAY;
          else
            s.rdata <= regs(idx);
            s.rresp <= OKAY;
          end if;
        elsif rvalid = '1' and m.rready = '1' then
          rvalid <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

entity tb is
end entity;

architecture test of tb is
  component regbank is
    generic (NREGS : positive := 4; ID_VALUE : data_t := x"CAFE0001");
    port (clk, rst_n : in std_logic; m : in axi_m2s_t; s : out axi_s2m_t; ctrl : out data_t; irq : out std_logic);
  end component;
  for dut : regbank
    use entity work.regbank(rtl) generic map (NREGS => 2, ID_VALUE => x"CAFE0002");
  signal clk : std_logic := '0';
  signal rst_n : std_logic := '0';
  signal m : axi_m2s_t := M2S_IDLE;
  signal s : axi_s2m_t;
  signal ctrl : data_t;
  signal irq : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : regbank generic map (NREGS => 2) port map (clk, rst_n, m, s, ctrl, irq);

  stim : process
    variable d : data_t;
    variable r : resp_t;
    variable errors : natural := 0;
    procedure check(what : string; got, expected : data_t) is
    begin
      if got /= expected then
        report what & ": got " & to_hstring(got) & " expected " & to_hstring(expected) severity error;
        errors := errors + 1;
      else
        report what & ": " & to_hstring(got);
      end if;
    end procedure;
  begin
    wait for 22 ns;
    rst_n <= '1';
    wait until rising_edge(clk);
    axi_read(clk, m, s, 0, d, r);
    check("id", d, x"CAFE0002");
    report "id resp " & resp_t'image(r);
    axi_write(clk, m, s, 16#0C#, x"DEADBEEF", resp => r);
    report "write scratch " & resp_t'image(r);
    axi_write(clk, m, s, 16#0C#, x"00001234", "0011", r);
    axi_read(clk, m, s, 16#0C#, d, r);
    check("scratch", d, x"DEAD1234");
    axi_write(clk, m, s, 0, x"FFFFFFFF", resp => r);
    assert r = SLVERR report "write to id accepted" severity error;
    axi_write(clk, m, s, 16#40#, x"00000001", resp => r);
    report "write out of range " & resp_t'image(r);
    axi_read(clk, m, s, 16#41#, d, r);
    report "read unaligned " & resp_t'image(r) & " " & to_hstring(d);
    axi_write(clk, m, s, 4, x"00000001", resp => r);
    wait until irq = '1' for 5 us;
    assert irq = '1' report "no interrupt" severity failure;
    report "irq at " & time'image(now);
    axi_read(clk, m, s, 8, d, r);
    check("status", d, x"00000001");
    axi_write(clk, m, s, 8, x"00000001", resp => r);
    wait until rising_edge(clk);
    assert irq = '0' report "interrupt not cleared" severity error;
    report "errors " & integer'image(errors);
    stop <= true;
    wait;
  end process;
end architecture;
