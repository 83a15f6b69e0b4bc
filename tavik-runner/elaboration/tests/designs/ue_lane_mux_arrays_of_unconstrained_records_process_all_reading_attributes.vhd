-- A lane multiplexer whose ports are arrays of records with unconstrained fields and arrays of
-- unconstrained vectors, sized by the bench's element constraints. Its process (all) reads the ports
-- only through array attributes in its report, which still puts them in its sensitivity set, so it runs
-- again when the lanes get their first values.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package p is
  type stream_t is record data : std_logic_vector; user : std_logic_vector; valid : std_logic; end record;
  type stream_array is array (natural range <>) of stream_t;
  type matrix is array (natural range <>) of std_logic_vector;
end package;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.p.all;
entity mux is port (s : in stream_array; sel : in natural; o : out stream_t; m : in matrix; mo : out std_logic_vector); end;
architecture a of mux is begin
  o <= s(sel);
  mo <= m(m'low + sel mod m'length);
  process (all) begin
    report "mux sees " & integer'image(s'length) & " lanes of " & integer'image(s(s'low).data'length) & "+" &
      integer'image(s(s'low).user'length) & " bits, matrix " & integer'image(m'length) & "x" & integer'image(m(m'low)'length) & " sel " & integer'image(sel);
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.p.all;
entity tb is end;
architecture t of tb is
  signal lanes : stream_array(0 to 3)(data(7 downto 0), user(1 downto 0));
  signal o : stream_t(data(7 downto 0), user(1 downto 0));
  signal sel : natural := 0;
  signal m : matrix(1 to 3)(4 downto 0) := ("00001", "00010", "00100");
  signal mo : std_logic_vector(4 downto 0);
begin
  g : for k in lanes'range generate
    lanes(k) <= (data => std_logic_vector(to_unsigned(16 * k + 1, 8)), user => std_logic_vector(to_unsigned(k mod 4, 2)), valid => '1');
  end generate;
  u : entity work.mux port map (lanes, sel, o, m, mo);
  process
    variable snapshot : lanes'subtype;
    variable one : lanes'element;
  begin
    for i in 0 to 3 loop
      sel <= i;
      wait for 1 ns;
      report "lane " & integer'image(i) & ": " & to_hstring(o.data) & " user " & to_string(o.user) & " mo " & to_string(mo);
    end loop;
    snapshot := lanes;
    one := snapshot(2);
    report "snapshot " & integer'image(snapshot'length) & " one.data'left " & integer'image(one.data'left) & " " & to_hstring(one.data);
    wait;
  end process;
end;
