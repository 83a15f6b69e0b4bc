-- Identifiers that differ only where one has an upper-case letter and the other a digit
-- (S0/SP, X3/XS, C2 beside STANDARD's CR, E48 beside ETX), through use clauses and in records.
package cpu_regs_pkg is
  type state_t is (S0, S1, S2, S3);
  constant SP_RESET : natural := 255;
  constant SP : natural := 0;
  constant XS : natural := 1;
  constant X3 : natural := 2;
  constant C2 : natural := 3;
  constant E48 : natural := 48;
  type regs_t is record
    SP : natural;
    S0 : natural;
    PC : natural;
    P0 : natural;
  end record;
end package;

use work.cpu_regs_pkg.all;
entity near_miss_cpu is
  port (step : in bit; state_out : out state_t; sp_out : out natural);
end entity;

architecture rtl of near_miss_cpu is
  signal state : state_t := S0;
  signal regs : regs_t := (SP => SP_RESET, S0 => 0, PC => 0, P0 => 1);
begin
  process (step)
  begin
    if step = '1' then
      case state is
        when S0 => state <= S1;
        when S1 => state <= S2;
        when S2 => state <= S3;
        when S3 => state <= S0;
      end case;
      regs.SP <= regs.SP - 1 + SP + XS + X3 + C2 + E48 - 54;
      regs.S0 <= regs.P0 + regs.PC;
    end if;
  end process;
  state_out <= state;
  sp_out <= regs.SP;
end architecture;
