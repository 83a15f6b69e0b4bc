-- Unconstrained arrays of records and of vectors associated element by element: the ports take their
-- index ranges from the choices in the index subtype's direction, the vector elements their actuals'.
library ieee; use ieee.std_logic_1164.all;
package p is
  type rec is record a : std_logic; n : integer; end record;
  type rec_array is array (natural range <>) of rec;
  type slv_array is array (natural range <>) of std_logic_vector;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity e is port (ra : in rec_array; va : in slv_array; tot : out integer); end;
architecture x of e is begin
  process (ra, va) variable t : integer; begin
    t := 0;
    for i in ra'range loop t := t + ra(i).n; end loop;
    report "ra'range=" & integer'image(ra'left) & ".." & integer'image(ra'right) & " va'range=" & integer'image(va'left) & ".." & integer'image(va'right)
      & " va(va'left)'range=" & integer'image(va(va'left)'left) & ".." & integer'image(va(va'left)'right) & " t=" & integer'image(t);
    tot <= t;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture s of tb is
  signal r0, r1, r2 : rec := ('0', 1);
  signal v0, v1 : std_logic_vector(5 downto 2) := "1010";
  signal t : integer;
begin
  u : entity work.e port map (ra(2) => r0, ra(3) => r1, ra(4) => r2, va(1) => v0, va(0) => v1, tot => t);
  process begin wait for 1 ns; r1.n <= 10; wait for 1 ns; report "t=" & integer'image(t); wait; end process;
end;
