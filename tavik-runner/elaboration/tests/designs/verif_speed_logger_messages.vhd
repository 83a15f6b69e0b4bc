library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : integer := 2000);
end entity;

architecture bench of tb is
  type level_t is (DEBUG, INFO, WARNING, ERROR);

  type logger_t is protected
    procedure log(level : level_t; source : string; msg : string);
    impure function chars return natural;
    impure function lines_written return natural;
  end protected;

  type logger_t is protected body
    file log_file : text open write_mode is "bench.log";
    variable n_chars, n_lines : natural := 0;
    variable counts : integer_vector(0 to 3) := (others => 0);

    procedure log(level : level_t; source : string; msg : string) is
      variable l : line;
    begin
      counts(level_t'pos(level)) := counts(level_t'pos(level)) + 1;
      write(l, now, right, 12);
      swrite(l, " [");
      write(l, level_t'image(level));
      swrite(l, "] ");
      write(l, source & ": " & msg);
      n_chars := n_chars + l'length;
      n_lines := n_lines + 1;
      writeline(log_file, l);
    end procedure;

    impure function chars return natural is begin return n_chars; end function;
    impure function lines_written return natural is begin return n_lines; end function;
  end protected body;

  shared variable logger : logger_t;
begin
  process
    variable data : std_logic_vector(31 downto 0);
    variable addr : unsigned(15 downto 0) := x"1000";
    variable seed : natural := 3;
    variable l : line;
    variable lv : level_t;
  begin
    for i in 0 to N - 1 loop
      seed := (seed * 75 + 74) mod 65537;
      data := std_logic_vector(to_unsigned(seed, 16)) & std_logic_vector(addr);
      addr := addr + 4;
      lv := level_t'val(i mod 4);
      case i mod 5 is
        when 0 =>
          logger.log(lv, "driver", "write addr=0x" & to_hstring(addr) & " data=0x" & to_hstring(data));
        when 1 =>
          logger.log(lv, "monitor", "read " & integer'image(seed) & " from " & to_string(to_integer(addr)));
        when 2 =>
          logger.log(lv, "scoreboard", "item " & to_string(i) & " expected " & to_string(data(7 downto 0))
            & " got " & to_hstring(data(15 downto 8)));
        when 3 =>
          write(l, string'("transaction "));
          write(l, i);
          write(l, string'(" len="));
          write(l, seed mod 64, right, 4);
          write(l, string'(" ok="));
          write(l, seed mod 3 /= 0);
          logger.log(lv, "checker", l.all);
          deallocate(l);
        when others =>
          logger.log(lv, "env", "seed=" & integer'image(seed) & " bits=" & to_string(data));
      end case;
    end loop;
    write(l, string'("logger lines="));
    write(l, logger.lines_written);
    write(l, string'(" chars="));
    write(l, logger.chars);
    writeline(output, l);
    wait;
  end process;
end architecture;
