-- An instruction/data memory as SoC cores write it: a 32-bit image constant
-- in a package, split at elaboration into four byte-lane RAMs by an impure
-- initialisation function (std_ulogic_vector throughout), helper functions
-- for log2 sizes and conditional selection, and request/response records
-- (nested records) as the bus ports; byte-enable writes and misaligned-
-- access errors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is
  type mem32_t is array (natural range <>) of std_ulogic_vector(31 downto 0);
  type mem8_t is array (natural range <>) of std_ulogic_vector(7 downto 0);
  type bus_ctl_t is record
    stb : std_ulogic;
    rw  : std_ulogic;                       -- 1 = write
    ben : std_ulogic_vector(3 downto 0);
  end record;
  type bus_req_t is record
    addr : std_ulogic_vector(31 downto 0);
    data : std_ulogic_vector(31 downto 0);
    ctl  : bus_ctl_t;
  end record;
  type bus_rsp_t is record
    data : std_ulogic_vector(31 downto 0);
    ack  : std_ulogic;
    err  : std_ulogic;
  end record;
  constant BUS_REQ_IDLE : bus_req_t := (addr => (others => '0'), data => (others => '0'),
                                        ctl => (stb => '0', rw => '0', ben => "0000"));
  function index_size_f(n : natural) return natural;
  function cond_sel_natural_f(c : boolean; t, f : natural) return natural;
  function or_reduce_f(v : std_ulogic_vector) return std_ulogic;
  constant IMAGE : mem32_t := (
    x"00000013", x"00100093", x"00208133", x"FE010EE3",
    x"DEADBEEF", x"0A0B0C0D", x"CAFEF00D", x"12345678");
end package;

package body soc_pkg is
  function index_size_f(n : natural) return natural is
  begin
    for i in 0 to 31 loop
      if 2 ** i >= n then return i; end if;
    end loop;
    return 0;
  end function;
  function cond_sel_natural_f(c : boolean; t, f : natural) return natural is
  begin
    if c then return t; else return f; end if;
  end function;
  function or_reduce_f(v : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in v'range loop r := r or v(i); end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity imem is
  generic (SIZE_BYTES : natural := 64; INIT : mem32_t := IMAGE; READ_ONLY : boolean := false);
  port (clk : in std_ulogic; req : in bus_req_t; rsp : out bus_rsp_t);
end entity;

architecture rtl of imem is
  constant WORDS : natural := SIZE_BYTES / 4;
  constant AW : natural := index_size_f(WORDS);

  impure function init_lane(image : mem32_t; lane : natural) return mem8_t is
    variable m : mem8_t(0 to WORDS - 1) := (others => (others => '0'));
  begin
    for i in 0 to cond_sel_natural_f(image'length < WORDS, image'length, WORDS) - 1 loop
      m(i) := image(image'low + i)(8 * lane + 7 downto 8 * lane);
    end loop;
    return m;
  end function;

  signal lane0 : mem8_t(0 to WORDS - 1) := init_lane(INIT, 0);
  signal lane1 : mem8_t(0 to WORDS - 1) := init_lane(INIT, 1);
  signal lane2 : mem8_t(0 to WORDS - 1) := init_lane(INIT, 2);
  signal lane3 : mem8_t(0 to WORDS - 1) := init_lane(INIT, 3);
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      rsp.err <= '0';
      rsp.data <= (others => '0');
      if req.ctl.stb = '1' then
        a := to_integer(unsigned(req.addr(AW + 1 downto 2)));
        if or_reduce_f(req.addr(1 downto 0)) = '1' or (READ_ONLY and req.ctl.rw = '1') then
          rsp.err <= '1';
        elsif req.ctl.rw = '1' then
          if req.ctl.ben(0) = '1' then lane0(a) <= req.data(7 downto 0); end if;
          if req.ctl.ben(1) = '1' then lane1(a) <= req.data(15 downto 8); end if;
          if req.ctl.ben(2) = '1' then lane2(a) <= req.data(23 downto 16); end if;
          if req.ctl.ben(3) = '1' then lane3(a) <= req.data(31 downto 24); end if;
          rsp.ack <= '1';
        else
          rsp.data <= lane3(a) & lane2(a) & lane1(a) & lane0(a);
          rsp.ack <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_ulogic := '0';
  signal req, rreq : bus_req_t := BUS_REQ_IDLE;
  signal rsp, rrsp : bus_rsp_t;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  ram : entity work.imem port map (clk, req, rsp);
  rom : entity work.imem generic map (SIZE_BYTES => 16, READ_ONLY => true) port map (clk, rreq, rrsp);

  process
    procedure access_bus(signal r : out bus_req_t; signal s : in bus_rsp_t; addr : natural;
                         write : boolean; data : std_ulogic_vector(31 downto 0); ben : std_ulogic_vector(3 downto 0);
                         result : out std_ulogic_vector(31 downto 0); failed : out boolean) is
      variable rw : std_ulogic;
    begin
      rw := '1' when write else '0';
      wait until falling_edge(clk);
      r.addr <= std_ulogic_vector(to_unsigned(addr, 32));
      r.data <= data;
      r.ctl <= (stb => '1', rw => rw, ben => ben);
      wait until falling_edge(clk);
      r.ctl.stb <= '0';
      result := s.data;
      failed := s.err = '1';
      assert s.ack = '1' or s.err = '1' report "no response" severity error;
    end procedure;
    variable d : std_ulogic_vector(31 downto 0);
    variable e : boolean;
  begin
    access_bus(req, rsp, 16, false, x"00000000", "0000", d, e);
    report "ram word 4: " & to_hstring(d);
    assert d = x"DEADBEEF" and not e severity error;
    access_bus(req, rsp, 16, true, x"11223344", "0101", d, e);
    access_bus(req, rsp, 16, false, x"00000000", "0000", d, e);
    report "after byte-enable write 0101: " & to_hstring(d);
    assert d = x"DE22BE44" severity error;
    access_bus(req, rsp, 18, false, x"00000000", "0000", d, e);
    assert e report "misaligned access should fail" severity error;
    access_bus(req, rsp, 60, false, x"00000000", "0000", d, e);
    report "ram word 15 (beyond the image): " & to_hstring(d);
    access_bus(rreq, rrsp, 12, false, x"00000000", "0000", d, e);
    report "rom word 3: " & to_hstring(d);
    access_bus(rreq, rrsp, 4, true, x"FFFFFFFF", "1111", d, e);
    assert e report "write to a read-only memory should fail" severity error;
    done <= true;
    wait;
  end process;
end architecture;
