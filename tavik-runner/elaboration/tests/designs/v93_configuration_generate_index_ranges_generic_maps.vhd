library ieee;
use ieee.std_logic_1164.all;
entity stage is
  generic (ID : integer := 0; DLY : time := 1 ns);
  port (i : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0));
end stage;
architecture pass of stage is
begin
  o <= i after DLY;
end pass;
architecture rot of stage is
begin
  o <= i(6 downto 0) & i(7) after DLY;
  process (i)
  begin
    report "rot" & integer'image(ID) & " sees " & integer'image(i'length);
  end process;
end rot;

library ieee;
use ieee.std_logic_1164.all;
entity chain is
  generic (N : integer := 4);
  port (i : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0));
end chain;
architecture str of chain is
  component stage
    generic (ID : integer := 0; DLY : time := 1 ns);
    port (i : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0));
  end component;
  type bus_t is array (0 to N) of std_logic_vector(7 downto 0);
  signal b : bus_t;
begin
  b(0) <= i;
  gen : for k in 0 to N-1 generate
    s : stage generic map (ID => k) port map (b(k), b(k+1));
  end generate;
  o <= b(N);
end str;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity bench is
end bench;
architecture t of bench is
  component chain
    generic (N : integer := 4);
    port (i : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0));
  end component;
  signal i, o : std_logic_vector(7 downto 0) := x"00";
begin
  dut : chain generic map (N => 3) port map (i => i, o => o);
  process
    variable l : line;
  begin
    i <= "10000001";
    wait for 50 ns;
    write(l, now);
    write(l, string'(" o="));
    for k in o'range loop
      write(l, std_logic'image(o(k))(2));
    end loop;
    writeline(output, l);
    wait on o for 10 ns;
    std.env.stop(0);
    wait;
  end process;
end t;

configuration tb of bench is
  for t
    for dut : chain
      use entity work.chain(str) generic map (N => 3);
      for str
        for gen(0)
          for s : stage use entity work.stage(rot) generic map (ID => 10, DLY => 3 ns); end for;
        end for;
        for gen(1 to 2)
          for all : stage use entity work.stage(pass) generic map (DLY => 7 ns); end for;
        end for;
      end for;
    end for;
  end for;
end tb;
