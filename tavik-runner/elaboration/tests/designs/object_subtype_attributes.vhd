library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity sub is port (x : in std_logic_vector; y : out std_logic_vector); end;
architecture a of sub is
  signal t : x'subtype;
begin
  t <= not x;
  process (t)
    variable v : x'subtype;
    variable e : y'element;
  begin
    v := t;
    e := v(v'left);
    y <= v;
    report "sub " & to_string(v) & " " & integer'image(v'length) & " " & to_string(e);
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  function reversed(v : std_logic_vector) return std_logic_vector is
    variable r : v'subtype;
    variable e : v'element;
  begin
    for i in v'range loop r(i) := v(v'left + v'right - i); end loop;
    e := v(v'left);
    return r & e;
  end;
  type rec is record a : unsigned(3 downto 0); b : std_logic; end record;
  signal r : rec;
  signal s : std_logic_vector(5 downto 0) := "110010";
  signal o : std_logic_vector(5 downto 0);
  signal t : s'subtype;
  constant k : r'subtype := (a => "1010", b => '1');
  type arr is array (natural range <>) of rec;
  signal ar : arr(0 to 2);
  type word_array is array (natural range <>) of std_logic_vector;
  signal words : word_array(0 to 1)(3 downto 0) := ("0001", "0010");
begin
  u : entity work.sub port map (x => s, y => o);
  process
    variable f : r.a'subtype;
    variable g : ar'element;
    variable c : s'subtype := (others => '1');
    variable w : words'element := (others => '1');
  begin
    t <= s;
    f := k.a;
    g := k;
    wait for 1 ns;
    report to_string(t) & " " & to_string(f) & " " & to_string(g.a) & " " & to_string(o) & " " & integer'image(t'left);
    report to_string(reversed(s)) & " " & to_string(c) & " " & to_string(w) & " " & integer'image(w'left);
    wait;
  end process;
end;
