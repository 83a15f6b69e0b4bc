-- VHDL-2008 interfaces: a bus record with unconstrained elements constrained
-- at the port and at signals, 'element and 'subtype of ports, aliases of
-- slices and record elements, port maps with expressions, conversions, open
-- and aggregate actuals, sequential conditional and selected assignments,
-- case? / select? / ?= decoders, to_hstring in assertions, and
-- std_ulogic_vector mixed freely with std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r2rp_bus_pkg is
  type bus_req_t is record
    addr  : std_ulogic_vector;
    wdata : std_ulogic_vector;
    be    : std_ulogic_vector;
    we    : std_ulogic;
    valid : std_ulogic;
  end record;

  type bus_rsp_t is record
    rdata : std_logic_vector;
    err   : std_ulogic;
    ready : std_ulogic;
  end record;

  subtype req32_t is bus_req_t(addr(15 downto 0), wdata(31 downto 0), be(3 downto 0));
  subtype rsp32_t is bus_rsp_t(rdata(31 downto 0));
  type req32_array_t is array (natural range <>) of req32_t;

  function idle_req (aw, dw : positive) return bus_req_t;
  function byte_mask (be : std_ulogic_vector) return std_ulogic_vector;
end package;

package body r2rp_bus_pkg is
  function idle_req (aw, dw : positive) return bus_req_t is
    variable r : bus_req_t(addr(aw - 1 downto 0), wdata(dw - 1 downto 0), be(dw / 8 - 1 downto 0));
  begin
    r.addr := (others => '0');
    r.wdata := (others => '0');
    r.be := (others => '0');
    r.we := '0';
    r.valid := '0';
    return r;
  end function;

  function byte_mask (be : std_ulogic_vector) return std_ulogic_vector is
    variable m : std_ulogic_vector(8 * be'length - 1 downto 0);
  begin
    for i in be'range loop
      m(8 * (i - be'low) + 7 downto 8 * (i - be'low)) := (others => be(i));
    end loop;
    return m;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2rp_bus_pkg.all;

entity r2rp_regfile is
  generic (NREGS : positive := 8; AW : positive := 16; DW : positive := 32);
  port (
    clk   : in  std_logic;
    rst_n : in  std_logic;
    req   : in  bus_req_t(addr(AW - 1 downto 0), wdata(DW - 1 downto 0), be(DW / 8 - 1 downto 0));
    rsp   : out bus_rsp_t(rdata(DW - 1 downto 0));
    ctrl  : out std_logic_vector(DW - 1 downto 0);
    irq   : out std_logic
  );
end entity;

architecture rtl of r2rp_regfile is
  subtype word_t is req.wdata'subtype;
  type regs_t is array (0 to NREGS - 1) of word_t;
  signal regs : regs_t := (others => (others => '0'));
  alias sel_bits : std_ulogic_vector(2 downto 0) is req.addr(4 downto 2);
  alias status_r is regs(1);
  alias status_lo : std_ulogic_vector(7 downto 0) is regs(1)(7 downto 0);
  signal rdata : rsp.rdata'subtype;
begin
  process (clk)
    variable idx : natural range 0 to NREGS - 1;
    variable mask : word_t;
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        regs <= (others => (others => '0'));
      elsif req.valid = '1' and req.we = '1' then
        idx := to_integer(unsigned(sel_bits)) mod NREGS;
        mask := byte_mask(req.be);
        regs(idx) <= (regs(idx) and not mask) or (req.wdata and mask);
        assert idx /= 1
          report "status write 0x" & to_hstring(req.wdata) & " at 0x" & to_hstring(req.addr)
          severity note;
      end if;
      status_lo <= std_ulogic_vector(unsigned(status_lo) + 1);
    end if;
  end process;

  read_mux : process (all)
  begin
    case? req.addr(7 downto 0) is
      when "000---00" =>
        rdata <= regs(to_integer(unsigned(req.addr(4 downto 2))) mod NREGS);
      when "001-----" =>
        rdata <= (others => '0');
      when "1-------" =>
        rdata <= x"CAFE_F00D";
      when others =>
        rdata <= (others => 'X');
    end case?;
  end process;

  rsp.rdata <= rdata;
  rsp.err <= '1' when req.valid = '1' and req.addr(AW - 1 downto 8) /= (AW - 1 downto 8 => '0') else '0';
  rsp.ready <= req.valid;
  ctrl <= regs(0);
  irq <= (status_r(31) ?= '1') ?/= (status_r(30) ?= '1');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2rp_bus_pkg.all;

entity r2rp_decoder is
  port (
    clk    : in  std_logic;
    opcode : in  std_logic_vector(5 downto 0);
    cnt    : in  unsigned(3 downto 0);
    sel    : out std_ulogic_vector(3 downto 0);
    kind   : out natural range 0 to 7;
    hit    : out boolean
  );
end entity;

architecture rtl of r2rp_decoder is
begin
  process (clk)
    variable k : natural range 0 to 7;
  begin
    if rising_edge(clk) then
      with opcode select? k :=
        1 when "00----",
        2 when "01--1-",
        3 when "1-----",
        0 when others;
      kind <= k;
      sel <= "0001" when cnt < 4 else
             "0010" when cnt < 8 else
             "0100" when (cnt(3 downto 2) ?= "10") = '1' else
             "1000";
      with k select
        hit <= true when 1 | 3,
               false when others;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2rp_bus_pkg.all;

entity r2rp_top is
  port (
    clk    : in  std_logic;
    rst_n  : in  std_logic;
    addr   : in  std_logic_vector(15 downto 0);
    wdata  : in  std_logic_vector(31 downto 0);
    we     : in  std_logic;
    strobe : in  std_logic;
    rdata  : out std_logic_vector(31 downto 0);
    flags  : out std_logic_vector(7 downto 0)
  );
end entity;

architecture rtl of r2rp_top is
  signal req  : req32_t;
  signal rsp  : rsp32_t;
  signal reqs : req32_array_t(0 to 1);
  signal cnt  : unsigned(3 downto 0) := (others => '0');
  signal sel  : std_logic_vector(3 downto 0);
  signal kind : natural range 0 to 7;
  signal ctrl : std_ulogic_vector(31 downto 0);
begin
  req <= (addr => std_ulogic_vector(addr), wdata => std_ulogic_vector(wdata),
          be => (others => '1'), we => we, valid => strobe);
  reqs(0) <= req;
  reqs(1) <= idle_req(16, 32);

  regs : entity work.r2rp_regfile
    generic map (NREGS => 2 ** 3)
    port map (
      clk   => clk,
      rst_n => rst_n,
      req   => reqs(0),
      rsp   => rsp,
      ctrl  => ctrl,
      irq   => flags(7));

  dec : entity work.r2rp_decoder
    port map (
      clk    => clk,
      opcode => wdata(31 downto 26) xor (5 downto 0 => we),
      cnt    => cnt + 1,
      sel    => sel,
      kind   => kind,
      hit    => open);

  cnt <= cnt + 1 when rising_edge(clk);
  rdata <= rsp.rdata;
  flags(3 downto 0) <= sel;
  flags(6 downto 4) <= std_logic_vector(to_unsigned(kind, 3)) when rsp.ready = '1' else ctrl(6 downto 4);
end architecture;
