-- A signal parameter of mode inout gives the calling process a driver of its actual, with the actual's
-- default as its value: the line never goes low and the waiting procedure never wakes.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal req : std_logic_vector(1 to 2);
  signal shared_line : std_logic;
  type rec is record
    tag : std_logic_vector(1 downto 0);
    ok  : std_logic;
  end record;
  signal r : rec;
begin
  shared_line <= 'H';
  p1: process
    procedure pulse(constant w : time) is
    begin
      shared_line <= '0';
      req(1) <= '1';
      wait for w;
      shared_line <= 'Z';
      req(1) <= '0';
    end;
    procedure set_tag(signal t : out rec; constant v : std_logic_vector(1 downto 0)) is
    begin
      t.tag <= v;
      t.ok <= 'Z';
    end;
  begin
    req(1) <= '0'; shared_line <= 'Z';
    set_tag(r, "Z1");
    wait for 1 ns;
    pulse(2 ns);
    wait for 1 ns;
    report "p1 done line=" & std_logic'image(shared_line) & " r=" & to_string(r.tag) & std_logic'image(r.ok) & " req=" & to_string(req);
    wait;
  end process;
  p2: process
    procedure answer(signal line : inout std_logic) is
    begin
      wait until line = '0';
      report "p2 saw low at " & time'image(now) & " req=" & to_string(req);
      req(2) <= '1';
    end;
  begin
    req(2) <= '0';
    r <= (tag => "1Z", ok => '1');
    answer(shared_line);
    wait for 4 ns;
    report "p2 done r=" & to_string(r.tag) & std_logic'image(r.ok) & " req=" & to_string(req);
    wait;
  end process;
end;
