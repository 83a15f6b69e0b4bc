library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library qlib;
use qlib.int_queue.all;
library rtl;

entity tb_gen is
end entity tb_gen;

architecture sim of tb_gen is
  type kinds_t is array (0 to 2) of string(1 to 6);
  constant KINDS : kinds_t := ("binary", "gray  ", "onehot");
  signal clk : std_ulogic := '0';
  type q_array is array (0 to 2) of unsigned(3 downto 0);
  signal qs : q_array;
  signal stop : boolean := false;
  shared variable seen : queue_t;

  function trim(s : string) return string is
  begin
    for i in s'range loop
      if s(i) = ' ' then
        return s(s'left to i - 1);
      end if;
    end loop;
    return s;
  end function;
begin
  clk <= not clk after 5 ns when not stop;

  each : for k in KINDS'range generate
    c : entity rtl.counter generic map (WIDTH => 4, KIND => trim(KINDS(k))) port map (clk => clk, q => qs(k));
  end generate;

  sel : case KINDS'length generate
    when 3 =>
      b : block
        port (x : in unsigned(3 downto 0));
        port map (x => qs(1));
      begin
        process (x)
        begin
          if x = "1000" then
            report "gray 1000 at " & time'image(now);
          end if;
        end process;
      end block;
    when others =>
  end generate;

  process
  begin
    for i in 1 to 6 loop
      wait until falling_edge(clk);
      seen.push(to_integer(qs(0)) * 100 + to_integer(qs(1)) * 10 + to_integer(qs(2)));
      if seen.size = 4 then
        report "queue " & integer'image(seen.pop) & " " & integer'image(seen.pop);
      end if;
    end loop;
    report "left " & integer'image(seen.size);
    wait for 100 ns;
    stop <= true;
    wait;
  end process;
end architecture sim;
