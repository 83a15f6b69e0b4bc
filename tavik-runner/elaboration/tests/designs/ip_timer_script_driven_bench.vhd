-- A memory-mapped timer with prescaler, compare match and interrupt,
-- exercised by a script-driven bench: the bench writes a command file at
-- time 0, then parses it with sread, hread, read and 'value on an
-- enumeration of commands, reporting a bad line and carrying on.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer is
  port (
    clk, rst : in std_logic;
    we : in std_logic;
    addr : in unsigned(1 downto 0);
    wdata : in std_logic_vector(15 downto 0);
    rdata : out std_logic_vector(15 downto 0);
    irq : out std_logic);
end entity;

architecture rtl of timer is
  signal prescale, compare, count : unsigned(15 downto 0) := (others => '0');
  signal pre_count : unsigned(15 downto 0) := (others => '0');
  signal enable, pending : std_logic := '0';
begin
  irq <= pending;
  with addr select rdata <=
    (15 downto 2 => '0') & pending & enable when "00",
    std_logic_vector(prescale) when "01",
    std_logic_vector(compare) when "10",
    std_logic_vector(count) when others;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        enable <= '0';
        pending <= '0';
        count <= (others => '0');
      else
        if enable = '1' then
          if pre_count >= prescale then
            pre_count <= (others => '0');
            if count = compare then
              count <= (others => '0');
              pending <= '1';
            else
              count <= count + 1;
            end if;
          else
            pre_count <= pre_count + 1;
          end if;
        end if;
        if we = '1' then
          case addr is
            when "00" =>
              enable <= wdata(0);
              if wdata(1) = '1' then
                pending <= '0';        -- write one to clear
              end if;
            when "01" => prescale <= unsigned(wdata);
            when "10" => compare <= unsigned(wdata);
            when others => count <= unsigned(wdata);
          end case;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type command_t is (write, read, expect, idle, wait_irq);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal we, irq : std_logic := '0';
  signal addr : unsigned(1 downto 0) := "00";
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal running : boolean := true;
  constant SCRIPT : string := "timer_script.txt";
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.timer port map (clk, rst, we, addr, wdata, rdata, irq);

  make_script : process
    file f : text open write_mode is SCRIPT;
    procedure put(s : string) is
      variable l : line;
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    put("write 1 0003");      -- prescale by 4
    put("write 2 0005");      -- compare at 5
    put("write 0 0001");      -- enable
    put("wait_irq 200");
    put("read 3");
    put("expect 0 0003");
    put("bogus 1 2");
    put("write 0 0003");      -- clear the interrupt, stay enabled
    put("idle 3");
    put("expect 0 0001");
    put("expect 2 0006");     -- deliberately wrong
    file_close(f);
    wait;
  end process;

  run_script : process
    file f : text;
    variable l : line;
    variable word : string(1 to 8);
    variable len : natural;
    variable cmd : command_t;
    variable a, n : integer;
    variable v : std_logic_vector(15 downto 0);
    variable ok : boolean;
    variable lineno, failures : natural := 0;
  begin
    wait for 0 ns;  -- the script is complete after the first delta
    wait until rising_edge(clk);
    rst <= '0';
    file_open(f, SCRIPT, read_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      sread(l, word, len);
      -- an unknown word is no command: check before asking for its value
      ok := false;
      for c in command_t loop
        if word(1 to len) = command_t'image(c) then
          ok := true;
        end if;
      end loop;
      if not ok then
        report "line " & integer'image(lineno) & ": unknown command " & word(1 to len)
          severity warning;
        next;
      end if;
      cmd := command_t'value(word(1 to len));
      read(l, a);
      case cmd is
        when write =>
          hread(l, v);
          wait until falling_edge(clk);
          addr <= to_unsigned(a, 2);
          wdata <= v;
          we <= '1';
          wait until falling_edge(clk);
          we <= '0';
        when read =>
          wait until falling_edge(clk);
          addr <= to_unsigned(a, 2);
          wait for 1 ns;
          report "read " & integer'image(a) & " = " & to_hstring(rdata);
        when expect =>
          hread(l, v);
          wait until falling_edge(clk);
          addr <= to_unsigned(a, 2);
          wait for 1 ns;
          if rdata /= v then
            failures := failures + 1;
            report "line " & integer'image(lineno) & ": register " & integer'image(a) & " is "
              & to_hstring(rdata) & ", expected " & to_hstring(v) severity error;
          end if;
        when idle =>
          for i in 1 to a loop
            wait until rising_edge(clk);
          end loop;
        when wait_irq =>
          n := 0;
          while irq = '0' and n < a loop
            wait until rising_edge(clk);
            n := n + 1;
          end loop;
          report "interrupt after " & integer'image(n) & " cycles";
      end case;
    end loop;
    file_close(f);
    report "script done: " & integer'image(lineno) & " lines, " & integer'image(failures)
      & " failures";
    running <= false;
    wait;
  end process;
end architecture;
