library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library wblib;
use wblib.wb_pkg.all;

entity wb_regbank is
  generic (
    N_REGS    : positive := 4;
    RESET_VAL : std_ulogic_vector(31 downto 0) := (others => '0'));
  port (
    clk, rst : in std_ulogic;
    req      : in wb_req_t;
    rsp      : out wb_rsp_t;
    regs     : out std_ulogic_vector(N_REGS * 32 - 1 downto 0));
end entity;

architecture rtl of wb_regbank is
  constant IDX_W : natural := max(1, log2ceil(N_REGS));
  type reg_array_t is array (0 to N_REGS - 1) of std_ulogic_vector(31 downto 0);
  signal r : reg_array_t;
  signal ack : std_ulogic := '0';
begin
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        r <= (others => RESET_VAL);
      elsif req.cyc = '1' and req.stb = '1' and ack = '0' then
        ack <= '1';
        idx := to_integer(unsigned(req.adr(IDX_W + 1 downto 2)));
        if req.we = '1' and idx < N_REGS then
          for b in req.sel'range loop
            if req.sel(b) = '1' then
              r(idx)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
            end if;
          end loop;
        end if;
        if idx < N_REGS then
          rsp.dat <= r(idx);
        else
          rsp.dat <= x"DEADBEEF";
        end if;
      end if;
    end if;
  end process;
  rsp.ack <= ack;
  rsp.err <= '0';

  pack : for i in 0 to N_REGS - 1 generate
    regs(32 * i + 31 downto 32 * i) <= r(i);
  end generate;
end architecture;
