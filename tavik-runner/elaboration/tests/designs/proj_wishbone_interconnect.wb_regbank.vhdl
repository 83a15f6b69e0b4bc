-- A bank of N 32-bit registers; those flagged in READ_ONLY keep their reset value and answer a
-- write with an error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_regbank is
  generic (
    N_REGS    : positive := 4;
    RESET_VAL : std_ulogic_vector(31 downto 0) := x"00000000";
    READ_ONLY : std_ulogic_vector := ""
  );
  port (
    clk  : in  std_ulogic;
    rst  : in  std_ulogic;
    req  : in  wb32_req_t;
    rsp  : out wb32_rsp_t;
    regs : out std_ulogic_vector(32 * N_REGS - 1 downto 0)
  );
end entity wb_regbank;

architecture rtl of wb_regbank is
  constant IW : natural := clog2(N_REGS);
  signal idx  : natural range 0 to 2 ** IW - 1;
  signal ack  : std_ulogic := '0';
  signal err  : std_ulogic := '0';
  type reg_array_t is array (0 to N_REGS - 1) of std_ulogic_vector(31 downto 0);
  signal bank : reg_array_t;

  function is_ro(i : natural) return boolean is
  begin
    return i < READ_ONLY'length and READ_ONLY(READ_ONLY'low + i) = '1';
  end function;
begin
  idx <= to_integer(unsigned(req.adr(IW + 1 downto 2))) when IW > 0 else 0;

  regs_g : for i in 0 to N_REGS - 1 generate
    reg_p : process (clk)
    begin
      if rising_edge(clk) then
        if rst = '1' then
          bank(i) <= std_ulogic_vector(unsigned(RESET_VAL) + i);
        elsif req.cyc = '1' and req.stb = '1' and req.we = '1' and idx = i and not is_ro(i)
          and ack = '0' then
          for b in 0 to 3 loop
            if req.sel(b) = '1' then
              bank(i)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
            end if;
          end loop;
        end if;
      end if;
    end process reg_p;
    regs(32 * i + 31 downto 32 * i) <= bank(i);
  end generate regs_g;

  handshake : process (clk)
  begin
    if rising_edge(clk) then
      ack <= '0';
      err <= '0';
      if rst = '0' and req.cyc = '1' and req.stb = '1' and ack = '0' and err = '0' then
        if idx >= N_REGS or (req.we = '1' and is_ro(idx)) then
          err <= '1';
        else
          ack <= '1';
        end if;
      end if;
    end if;
  end process handshake;

  rsp.ack <= ack;
  rsp.err <= err;
  rsp.dat <= bank(idx) when idx < N_REGS else (others => '0');
end architecture rtl;
