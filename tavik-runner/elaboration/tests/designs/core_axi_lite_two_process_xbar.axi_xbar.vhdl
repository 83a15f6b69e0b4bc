library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

-- one master to the slaves of SLAVE_BASE/SLAVE_MASK; one transaction at a time, reads before writes
entity axi_xbar is
  generic (
    SLAVE_BASE : addr_array_t;
    SLAVE_MASK : addr_array_t);
  port (
    clk, resetn : in std_logic;
    m_in   : in axi_m2s_t;
    m_out  : out axi_s2m_t;
    s_out  : out axi_m2s_array_t(SLAVE_BASE'range);
    s_in   : in axi_s2m_array_t(SLAVE_BASE'range));
end entity;

architecture two_process of axi_xbar is
  type phase_t is (IDLE, READ, WRITE, ERR_READ, ERR_WRITE);
  type reg_t is record
    phase : phase_t;
    sel   : natural range SLAVE_BASE'range;
    w_done, aw_done : boolean;
  end record;
  constant REG_RESET : reg_t := (phase => IDLE, sel => SLAVE_BASE'low, w_done => false, aw_done => false);
  signal r, rin : reg_t;
begin
  assert SLAVE_BASE'length = SLAVE_MASK'length report "base and mask lists differ in length" severity failure;

  comb : process (r, m_in, s_in)
    variable v : reg_t;
    variable idx : integer;
  begin
    v := r;
    m_out <= AXI_S2M_IDLE;
    for i in s_out'range loop
      s_out(i) <= AXI_M2S_IDLE;
    end loop;
    case r.phase is
      when IDLE =>
        if m_in.ar.valid = '1' then
          idx := decode(m_in.ar.addr, SLAVE_BASE, SLAVE_MASK);
          if idx < 0 then
            v.phase := ERR_READ;
          else
            v.phase := READ;
            v.sel := SLAVE_BASE'low + idx;
          end if;
        elsif m_in.aw.valid = '1' then
          idx := decode(m_in.aw.addr, SLAVE_BASE, SLAVE_MASK);
          v.aw_done := false;
          v.w_done := false;
          if idx < 0 then
            v.phase := ERR_WRITE;
          else
            v.phase := WRITE;
            v.sel := SLAVE_BASE'low + idx;
          end if;
        end if;
      when READ =>
        s_out(r.sel).ar <= m_in.ar;
        s_out(r.sel).r_ready <= m_in.r_ready;
        m_out.ar_ready <= s_in(r.sel).ar_ready;
        m_out.r <= s_in(r.sel).r;
        if s_in(r.sel).r.valid = '1' and m_in.r_ready = '1' then
          v.phase := IDLE;
        end if;
      when WRITE =>
        s_out(r.sel).aw <= m_in.aw;
        s_out(r.sel).w <= m_in.w;
        s_out(r.sel).b_ready <= m_in.b_ready;
        m_out.aw_ready <= s_in(r.sel).aw_ready;
        m_out.w_ready <= s_in(r.sel).w_ready;
        m_out.b <= s_in(r.sel).b;
        if s_in(r.sel).b.valid = '1' and m_in.b_ready = '1' then
          v.phase := IDLE;
        end if;
      when ERR_READ =>
        m_out.ar_ready <= '1';
        m_out.r <= (valid => '1', data => x"BADADD00", resp => RESP_DECERR);
        if m_in.r_ready = '1' then
          v.phase := IDLE;
        end if;
      when ERR_WRITE =>
        m_out.aw_ready <= bool_sl(not r.aw_done);
        m_out.w_ready <= bool_sl(not r.w_done);
        if m_in.aw.valid = '1' then v.aw_done := true; end if;
        if m_in.w.valid = '1' then v.w_done := true; end if;
        if r.aw_done and r.w_done then
          m_out.b <= (valid => '1', resp => RESP_DECERR);
          if m_in.b_ready = '1' then
            v.phase := IDLE;
          end if;
        end if;
    end case;
    rin <= v;
  end process;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      if resetn = '0' then
        r <= REG_RESET;
      else
        r <= rin;
      end if;
    end if;
  end process;
end architecture;
