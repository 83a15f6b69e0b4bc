library ieee; use ieee.std_logic_1164.all;
entity sub is port (i : in std_logic_vector; o : out natural); end;
architecture a of sub is begin o <= i'length; end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  constant c : std_logic_vector := x"0" & "11";
  constant s : string := "he" & "llo";
  subtype word_t is std_logic_vector(c'length - 1 downto 0);
  signal sg : std_logic_vector(c'range) := c;
  signal w : word_t := c;
  signal n : natural;
  alias ca : std_logic_vector is c;
  type rec is record name : string; val : std_logic_vector; end record;
  constant rc : rec := (name => "r" & "1", val => c);
begin
  u: entity work.sub port map (i => c, o => n);
  assert c'length = 6 report "bad length" severity failure;
  process
    variable t : c'subtype;
    variable ss : s'subtype := s;
  begin
    t := not c;
    wait for 1 ns;
    report to_string(t) & " " & to_string(sg) & " " & to_string(w) & " " & integer'image(n) & " " & to_string(ca(2 to 3));
    report ss & " " & integer'image(ss'high) & " " & s(s'low + 3 to s'high) & " " & rc.name & " " & to_string(rc.val) & " " & integer'image(rc.val'length);
    for i in s'reverse_range loop
      if s(i) = 'l' then report "l at " & integer'image(i); end if;
    end loop;
    wait;
  end process;
end;
