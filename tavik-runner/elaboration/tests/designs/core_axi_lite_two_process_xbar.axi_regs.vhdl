library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library axi;
use axi.axi_pkg.all;

-- registers with byte strobes; those from RO_FIRST on are read-only and answer writes with SLVERR
entity axi_regs is
  generic (
    N_REGS   : positive := 4;
    RO_FIRST : natural := 4;
    RO_VALUE : data_t := x"0000_0000");
  port (
    clk, resetn : in std_logic;
    s_in  : in axi_m2s_t;
    s_out : out axi_s2m_t);
end entity;

architecture rtl of axi_regs is
  type regs_t is array (0 to N_REGS - 1) of data_t;
  signal regs : regs_t;
  signal aw_addr : addr_t;
  signal have_aw, have_w, b_pending, r_pending : boolean := false;
  signal w_data : data_t;
  signal w_strb : std_logic_vector(3 downto 0);
  signal b_resp : resp_t;
  signal r_data : data_t;

  function index(a : addr_t) return natural is
  begin
    return to_integer(unsigned(a(7 downto 2)));
  end function;
begin
  s_out.aw_ready <= bool_sl(not have_aw and not b_pending);
  s_out.w_ready <= bool_sl(not have_w and not b_pending);
  s_out.b <= (valid => bool_sl(b_pending), resp => b_resp);
  s_out.ar_ready <= bool_sl(not r_pending);
  s_out.r <= (valid => bool_sl(r_pending), data => r_data, resp => RESP_OKAY);

  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      if resetn = '0' then
        for i in regs'range loop
          if i >= RO_FIRST then
            regs(i) <= std_logic_vector(unsigned(RO_VALUE) + i);
          else
            regs(i) <= (others => '0');
          end if;
        end loop;
        have_aw <= false;
        have_w <= false;
        b_pending <= false;
        r_pending <= false;
      else
        if s_in.aw.valid = '1' and not have_aw and not b_pending then
          have_aw <= true;
          aw_addr <= s_in.aw.addr;
        end if;
        if s_in.w.valid = '1' and not have_w and not b_pending then
          have_w <= true;
          w_data <= s_in.w.data;
          w_strb <= s_in.w.strb;
        end if;
        if have_aw and have_w then
          idx := index(aw_addr);
          if idx >= RO_FIRST or idx >= N_REGS then
            b_resp <= RESP_SLVERR;
          else
            b_resp <= RESP_OKAY;
            for b in 0 to 3 loop
              if w_strb(b) = '1' then
                regs(idx)(8 * b + 7 downto 8 * b) <= w_data(8 * b + 7 downto 8 * b);
              end if;
            end loop;
          end if;
          have_aw <= false;
          have_w <= false;
          b_pending <= true;
        end if;
        if b_pending and s_in.b_ready = '1' then
          b_pending <= false;
        end if;
        if s_in.ar.valid = '1' and not r_pending then
          r_pending <= true;
          idx := index(s_in.ar.addr);
          if idx < N_REGS then
            r_data <= regs(idx);
          else
            r_data <= (others => '0');
          end if;
        elsif r_pending and s_in.r_ready = '1' then
          r_pending <= false;
        end if;
      end if;
    end if;
  end process;
end architecture;
