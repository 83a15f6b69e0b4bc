-- A generic package of an entity whose generic map names the entity's earlier generic is the instance of
-- that map in each instance of the entity: its subtypes, constants and functions serve the ports and the
-- processes, with the width that instance gives.
package slv is
  generic (N : positive);
  subtype word is bit_vector(N - 1 downto 0);
  constant ZERO : word := (others => '0');
  constant TOP : natural := N - 1;
  function size return positive;
  function flip(x : word) return word;
end package;

package body slv is
  function size return positive is
  begin
    return N;
  end function;

  function flip(x : word) return word is
    variable r : word;
  begin
    for i in x'range loop
      r(TOP - i) := x(i);
    end loop;
    return r;
  end function;
end package body;

-- A further instance of the same package in the library.
package slv2 is new work.slv generic map (N => 2);

entity reg is
  generic (WIDTH : positive; package slv_pkg is new work.slv generic map (N => WIDTH));
  port (d : in slv_pkg.word;
        q : out slv_pkg.word := slv_pkg.ZERO;
        n : out bit_vector(slv_pkg.size - 1 downto 0) := (others => '1'));
end entity;

architecture a of reg is
  use slv_pkg.all;
  signal last : word := ZERO;
begin
  process (d)
    variable v : word;
  begin
    v := flip(d);
    q <= v;
    n <= not d;
    last <= d;
    report "width " & integer'image(WIDTH) & " size " & integer'image(size) & " top " & integer'image(TOP)
      & " d " & to_string(d) & " flipped " & to_string(v) & " zero " & to_string(ZERO);
  end process;
end architecture;

entity tb is end entity;

architecture t of tb is
  component reg is
    generic (WIDTH : positive);
    port (d : in bit_vector(WIDTH - 1 downto 0); q : out bit_vector(WIDTH - 1 downto 0);
          n : out bit_vector(WIDTH - 1 downto 0));
  end component;
  signal d4, q4, n4 : bit_vector(3 downto 0);
  signal d8, q8, n8 : bit_vector(7 downto 0);
  signal d3, q3, n3 : bit_vector(2 downto 0);
begin
  r4 : entity work.reg generic map (WIDTH => 4) port map (d4, q4, n4);
  r8 : entity work.reg generic map (WIDTH => 8) port map (d8, q8, n8);
  r3 : component reg generic map (WIDTH => 3) port map (d3, q3, n3);

  process
  begin
    report "initial q4 " & to_string(q4) & " n4 " & to_string(n4) & " q8 " & to_string(q8);
    d4 <= "0001";
    d8 <= "00000011";
    d3 <= "110";
    wait for 1 ns;
    report "q4 " & to_string(q4) & " n4 " & to_string(n4) & " q8 " & to_string(q8) & " n8 " & to_string(n8)
      & " q3 " & to_string(q3) & " n3 " & to_string(n3);
    report "slv2 " & integer'image(work.slv2.size) & " " & to_string(work.slv2.flip("10"));
    wait;
  end process;
end architecture;
