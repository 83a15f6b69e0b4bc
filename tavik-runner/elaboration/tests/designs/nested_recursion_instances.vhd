-- A recursive function declared in a process that reads a constant and writes a variable of the process,
-- in several generate instances of the same entity: each instance has its own process objects, and a
-- procedure that shifts a process variable whose width the instance's generic gives.
library ieee; use ieee.std_logic_1164.all;
entity worker is
  generic (ID : natural; DEPTH : positive);
  port (start : in std_logic; result : out natural; calls_out : out natural; pattern : out string);
end;
architecture rtl of worker is
begin
  process (start)
    constant LIMIT : natural := DEPTH + ID;
    variable calls : natural := 0;
    variable acc : natural := 0;
    variable shifter : std_logic_vector(4 * ID - 1 downto 0) := (others => '0');
    procedure shift_in(b : std_logic) is
    begin
      shifter := shifter(shifter'left - 1 downto 0) & b;
    end procedure;
    impure function tri(n : natural) return natural is
    begin
      calls := calls + 1;
      if n = 0 or n > LIMIT then return 0; end if;
      return n + tri(n - 1);
    end function;
  begin
    if rising_edge(start) then
      acc := acc + tri(LIMIT);
      result <= acc;
      calls_out <= calls;
      shift_in('1');
      shift_in('0');
      pattern <= to_string(shifter) & (shifter'length + 1 to 12 => '.');
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal start : std_logic := '0';
  type nat_arr is array (1 to 3) of natural;
  signal results, calls : nat_arr;
  type str_arr is array (1 to 3) of string(1 to 12);
  signal patterns : str_arr;
begin
  g : for i in 1 to 3 generate
    u : entity work.worker generic map (ID => i, DEPTH => 2 * i) port map (start, results(i), calls(i), patterns(i));
  end generate;
  process
  begin
    for round in 1 to 2 loop
      start <= '1';
      wait for 1 ns;
      start <= '0';
      wait for 1 ns;
      for i in 1 to 3 loop
        report "round " & integer'image(round) & " worker " & integer'image(i) & " result " &
               integer'image(results(i)) & " calls " & integer'image(calls(i)) & " " & patterns(i);
      end loop;
    end loop;
    wait;
  end process;
end;
