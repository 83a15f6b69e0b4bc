-- A bench that names its log file and a protected counter through aliases with a subtype indication,
-- writes through one name and reads back through the other.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is end entity;

architecture sim of tb is
  type counter_t is protected
    procedure bump;
    impure function value return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable errors : counter_t;

  signal clk : std_logic := '0';
  signal count : unsigned(3 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 3;
    end if;
  end process;

  bench : process
    file log_f : text;
    alias log : text is log_f;
    alias errs : counter_t is errors;
    variable l : line;
    variable v : std_logic_vector(3 downto 0);
    variable good : boolean;
    variable k : natural := 0;
  begin
    file_open(log, "alias_log.txt", write_mode);
    for i in 1 to 5 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      hwrite(l, std_logic_vector(count));
      write(l, string'(" at "));
      write(l, now, right, 0, ns);
      writeline(log, l);
    end loop;
    file_close(log_f);
    running <= false;

    file_open(log_f, "alias_log.txt", read_mode);
    while not endfile(log) loop
      readline(log, l);
      hread(l, v, good);
      k := k + 1;
      if not good or unsigned(v) /= (3 * k) mod 16 then
        errs.bump;
      end if;
      report "line " & integer'image(k) & ": " & to_hstring(v) & l.all;
    end loop;
    file_close(log);
    report "lines " & integer'image(k) & ", errors " & integer'image(errors.value);
    assert k = 5 and errs.value = 0 report "log read back wrong" severity failure;
    wait;
  end process;
end architecture;
