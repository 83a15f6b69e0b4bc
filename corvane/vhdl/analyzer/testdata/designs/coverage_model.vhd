-- A functional coverage model: a generic package holding a protected type, package-level
-- shared variables, methods called through expanded names.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cover_pkg is
  generic (BINS : positive := 8; NAME : string := "cov");

  type counts_t is array (0 to BINS - 1) of natural;

  type cover_t is protected
    procedure sample (value : natural);
    impure function hits (bin : natural) return natural;
    impure function coverage return real;
    impure function report_line return string;
    procedure reset;
  end protected cover_t;
end package;

package body cover_pkg is
  type cover_t is protected body
    variable counts : counts_t := (others => 0);
    variable total  : natural := 0;

    procedure sample (value : natural) is
    begin
      counts(value mod BINS) := counts(value mod BINS) + 1;
      total := total + 1;
    end procedure;

    impure function hits (bin : natural) return natural is
    begin
      return counts(bin);
    end function;

    impure function coverage return real is
      variable covered : natural := 0;
    begin
      for i in counts'range loop
        if counts(i) > 0 then
          covered := covered + 1;
        end if;
      end loop;
      return 100.0 * real(covered) / real(BINS);
    end function;

    impure function report_line return string is
    begin
      return NAME & ": " & to_string(coverage, 1) & "% of " & integer'image(BINS) & " bins, "
             & integer'image(total) & " samples";
    end function;

    procedure reset is
    begin
      counts := (others => 0);
      total := 0;
    end procedure;
  end protected body cover_t;
end package body;

package opcode_cover_pkg is new work.cover_pkg generic map (BINS => 16, NAME => "opcodes");

package shared_cover_pkg is
  shared variable opcode_cov : work.opcode_cover_pkg.cover_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb_coverage is
end entity;

architecture sim of tb_coverage is
  package local_cov_pkg is new work.cover_pkg generic map (BINS => 4);
  shared variable local_cov : local_cov_pkg.cover_t;
  signal opcode : std_logic_vector(3 downto 0) := (others => '0');
begin
  driver : process
  begin
    for i in 0 to 40 loop
      opcode <= std_logic_vector(to_unsigned((i * 7) mod 16, 4));
      wait for 10 ns;
    end loop;
    wait;
  end process;

  monitor : process (opcode)
  begin
    work.shared_cover_pkg.opcode_cov.sample(to_integer(unsigned(opcode)));
    local_cov.sample(to_integer(unsigned(opcode(1 downto 0))));
  end process;

  final : process
  begin
    wait for 500 ns;
    report work.shared_cover_pkg.opcode_cov.report_line;
    report local_cov.report_line & " bin0=" & integer'image(local_cov.hits(0));
    assert work.shared_cover_pkg.opcode_cov.coverage > 50.0 severity warning;
    local_cov.reset;
    wait;
  end process;
end architecture;
