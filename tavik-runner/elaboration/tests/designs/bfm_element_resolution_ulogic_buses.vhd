-- Buses built from std_ulogic types resolved element by element in their subtype indications: a port of
-- subtype `(resolved) std_ulogic_vector`, a record whose fields take their own resolution, and an array
-- of such records. Drivers in two BFM processes and a DUT release and claim the lines; each side prints
-- what it reads.
library ieee;
use ieee.std_logic_1164.all;

package ures_pkg is
  subtype rvec is (resolved) std_ulogic_vector;
  type link_t is record
    valid : std_ulogic;
    data : std_ulogic_vector(3 downto 0);
  end record;
  subtype rlink is (valid resolved, data (resolved)) link_t;
  type link_array is array (natural range <>) of rlink;
  procedure claim(signal lines : out rvec; constant v : std_ulogic_vector; constant hold : time);
end package;

package body ures_pkg is
  procedure claim(signal lines : out rvec; constant v : std_ulogic_vector; constant hold : time) is
  begin
    lines <= v;
    wait for hold;
    lines <= (lines'range => 'Z');
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.ures_pkg.all;

entity responder is
  port (lines : inout rvec(3 downto 0); links : inout link_array(0 to 1));
end entity;

architecture model of responder is
begin
  process
  begin
    lines <= "ZZZZ";
    links <= (others => (valid => 'Z', data => "ZZZZ"));
    wait until lines = "0011";
    lines <= "ZZ10";
    links(1) <= (valid => '1', data => "1100");
    wait for 5 ns;
    lines <= "ZZZZ";
    links(1).valid <= 'Z';
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.ures_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal lines : rvec(3 downto 0) := "ZZZZ";
  signal links : link_array(0 to 1);
begin
  lines <= "LLLL";
  dut : entity work.responder port map (lines => lines, links => links);

  a : process
  begin
    links(0) <= (valid => 'Z', data => "ZZZZ");
    wait for 1 ns;
    report "idle: lines " & to_string(lines) & ", link0 " & std_ulogic'image(links(0).valid) & " "
      & to_string(links(0).data);
    claim(lines, "0011", 2 ns);
    report "after claim: lines " & to_string(lines) & ", link1 " & std_ulogic'image(links(1).valid) & " "
      & to_string(links(1).data);
    links(0) <= (valid => '1', data => "1010");
    wait for 2 ns;
    report "link0 driven: " & std_ulogic'image(links(0).valid) & " " & to_string(links(0).data);
    wait for 5 ns;
    report "late: lines " & to_string(lines) & ", link1 " & std_ulogic'image(links(1).valid) & " "
      & to_string(links(1).data);
    wait;
  end process;

  b : process
  begin
    links(1).data <= "ZZZZ";
    links(1).valid <= 'Z';
    wait for 4 ns;
    links(1).data <= "1ZZZ";
    wait for 1 ns;
    report "b sees link1 data " & to_string(links(1).data);
    wait;
  end process;
end architecture;
