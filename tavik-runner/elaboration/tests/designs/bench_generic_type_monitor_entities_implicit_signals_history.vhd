-- A monitor entity of a generic type, instantiated for an enumeration, a record and a vector: 'STABLE, 'DELAYED, 'LAST_VALUE of its port and a protected history list of the generic type.
library ieee;
use ieee.std_logic_1164.all;
entity gmon is
  generic (type T; NAME : string; function image(x : T) return string; HOLD : time := 3 ns);
  port (clk : in std_logic; d : in T);
end entity;
architecture a of gmon is
  type t_ptr is access T;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record v : T; at : time; nxt : node_ptr; end record;
  type hist_pt is protected
    procedure add(v : T);
    procedure dump;
  end protected;
  type hist_pt is protected body
    variable head : node_ptr;
    variable n : natural := 0;
    procedure add(v : T) is
    begin
      head := new node_t'(v, now, head);
      n := n + 1;
    end procedure;
    procedure dump is
      variable p : node_ptr := head;
    begin
      report NAME & " history of " & integer'image(n);
      while p /= null loop
        report "  " & image(p.v) & " @ " & time'image(p.at);
        p := p.nxt;
      end loop;
    end procedure;
  end protected body;
  shared variable hist : hist_pt;
  signal prev : T;
  signal q : boolean;
begin
  q <= d'stable(HOLD);
  prev <= d'delayed(1 ns);
  process (clk)
    variable keep : t_ptr;
  begin
    if rising_edge(clk) then
      if d'event then
        report NAME & ": d changed on the edge" severity warning;
      end if;
      if not d'stable(HOLD) then
        report NAME & ": d not stable for " & time'image(HOLD) & " at edge " & time'image(now) & " value " & image(d) &
               " last " & image(d'last_value) & " prev " & image(prev) severity warning;
      end if;
      hist.add(d);
      if keep /= null then deallocate(keep); end if;
      keep := new T'(d);
    end if;
  end process;
  process
  begin
    wait for 60 ns;
    hist.dump;
    wait;
  end process;
  process (q)
  begin
    report NAME & " stable flag " & boolean'image(q) & " at " & time'image(now);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type state_t is (IDLE, RUN, DONE);
  type pair_t is record a : integer; s : state_t; end record;
  function img_p(p : pair_t) return string is begin return "(" & integer'image(p.a) & "," & state_t'image(p.s) & ")"; end function;
  function img_s(s : state_t) return string is begin return state_t'image(s); end function;
  function img_v(v : std_logic_vector) return string is begin return to_string(v); end function;
  signal clk : std_logic := '0';
  signal st : state_t := IDLE;
  signal pr : pair_t := (0, IDLE);
  signal v : std_logic_vector(2 downto 0) := "000";
begin
  clk <= not clk after 5 ns when now < 50 ns;
  m1 : entity work.gmon generic map (T => state_t, NAME => "st", image => img_s) port map (clk, st);
  m2 : entity work.gmon generic map (T => pair_t, NAME => "pr", image => img_p, HOLD => 6 ns) port map (clk, pr);
  m3 : entity work.gmon generic map (T => std_logic_vector(2 downto 0), NAME => "v", image => img_v) port map (clk, v);
  process
  begin
    wait for 3 ns;
    st <= RUN; pr.a <= 1;
    wait for 10 ns;
    pr.s <= RUN; v <= "101";
    wait for 10 ns;
    st <= DONE; pr <= (7, DONE);
    wait for 1 ns;
    v(0) <= '0';
    wait;
  end process;
end architecture;
