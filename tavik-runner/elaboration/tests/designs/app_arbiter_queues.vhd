-- A round-robin arbiter over generate loops of requesters, with one-hot checks, a generic queue
-- package instantiated for grants and for requests, a watcher per requester of its longest wait,
-- and a test bench that forces a stuck request.
library ieee;
use ieee.std_logic_1164.all;

package queue_pkg is
  generic (type element_t; DEPTH : positive; function image(e : element_t) return string);
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function size return natural;
    impure function dump return string;
  end protected;
end package;

package body queue_pkg is
  type queue_t is protected body
    type store_t is array (0 to DEPTH - 1) of element_t;
    variable store : store_t;
    variable head, count : natural := 0;

    procedure push(e : element_t) is
    begin
      assert count < DEPTH report "queue overflow" severity failure;
      store((head + count) mod DEPTH) := e;
      count := count + 1;
    end procedure;

    impure function pop return element_t is
      variable e : element_t;
    begin
      assert count > 0 report "queue underflow" severity failure;
      e := store(head);
      head := (head + 1) mod DEPTH;
      count := count - 1;
      return e;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function dump return string is
      variable n : natural := 0;
      impure function part(i : natural) return string is
      begin
        if i = count then
          return "";
        elsif i = 0 then
          return image(store((head + i) mod DEPTH)) & part(i + 1);
        else
          return "," & image(store((head + i) mod DEPTH)) & part(i + 1);
        end if;
      end function;
    begin
      return "[" & part(0) & "]";
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package arb_pkg is
  constant N : positive := 4;
  subtype vec_t is std_logic_vector(N - 1 downto 0);
  type grant_rec_t is record
    who  : natural range 0 to N - 1;
    at   : time;
    prio : boolean;
  end record;
  function one_hot(v : std_logic_vector) return boolean;
  function grant_image(g : grant_rec_t) return string;
  function nat_image(v : natural) return string;
end package;

package body arb_pkg is
  function one_hot(v : std_logic_vector) return boolean is
    variable ones : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    return ones = 1;
  end function;

  function grant_image(g : grant_rec_t) return string is
  begin
    if g.prio then
      return integer'image(g.who) & "@" & time'image(g.at) & "*";
    end if;
    return integer'image(g.who) & "@" & time'image(g.at);
  end function;

  function nat_image(v : natural) return string is
  begin
    return integer'image(v);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arb_pkg.all;

entity rr_arbiter is
  port (
    clk, rst : in std_logic;
    req      : in vec_t;
    prio     : in vec_t;
    gnt      : out vec_t;
    last     : out natural range 0 to N - 1
  );
end entity;

architecture rtl of rr_arbiter is
  signal last_r : natural range 0 to N - 1 := N - 1;
  signal masked, unmasked, pick_m, pick_u : vec_t;
  signal gnt_c : vec_t;
begin
  -- Requests above the last grant win first; the priority lines beat everything.
  mask_gen : for i in 0 to N - 1 generate
    masked(i)   <= req(i) when i > last_r else '0';
    unmasked(i) <= req(i);
  end generate;

  pick_gen : for i in 0 to N - 1 generate
    signal lower_m, lower_u : std_logic;
  begin
    first : if i = 0 generate
      lower_m <= '0';
      lower_u <= '0';
    else generate
      lower_m <= or masked(i - 1 downto 0);
      lower_u <= or unmasked(i - 1 downto 0);
    end generate;
    pick_m(i) <= masked(i) and not lower_m;
    pick_u(i) <= unmasked(i) and not lower_u;
  end generate;

  decide : process (all)
    variable p : vec_t;
  begin
    p := prio and req;
    if p /= (vec_t'range => '0') then
      -- Lowest priority requester.
      gnt_c <= p and std_logic_vector(unsigned(not p) + 1);
    else
      gnt_c <= pick_m when masked /= (vec_t'range => '0') else pick_u;
    end if;
  end process;

  gnt  <= gnt_c;
  last <= last_r;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        last_r <= N - 1;
      else
        for i in gnt_c'range loop
          if gnt_c(i) = '1' then
            last_r <= i;
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arb_pkg.all;

entity tb is
end entity;

architecture test of tb is
  package grant_queue is new work.queue_pkg
    generic map (element_t => grant_rec_t, DEPTH => 64, image => grant_image);
  package count_queue is new work.queue_pkg
    generic map (element_t => natural, DEPTH => 8, image => nat_image);

  shared variable grants : grant_queue.queue_t;
  shared variable counts : count_queue.queue_t;

  signal clk  : std_logic := '0';
  signal rst  : std_logic := '1';
  signal req  : vec_t := (others => '0');
  signal prio : vec_t := (others => '0');
  signal gnt  : vec_t;
  signal last : natural range 0 to N - 1;
  signal running : boolean := true;
  signal cycle : natural := 0;
  type waits_t is array (0 to N - 1) of natural;
  signal worst_wait : waits_t := (others => 0);
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.rr_arbiter port map (clk, rst, req, prio, gnt, last);

  monitor : process (clk)
    variable kind : string(1 to 5);
    variable g : grant_rec_t;
  begin
    if rising_edge(clk) and rst = '0' then
      cycle <= cycle + 1;
      case? gnt is
        when "0000" => kind := "idle ";
        when "---1" | "--10" => kind := "low  ";
        when "-100" | "1000" => kind := "high ";
        when others => kind := "multi";
      end case?;
      if kind = "multi" then
        report "grant not one-hot: " & to_string(gnt) & " for " & to_string(req) severity error;
      end if;
      assert (req = "0000") or one_hot(gnt) report "no grant for " & to_hstring(req) severity error;
      for i in gnt'range loop
        if gnt(i) ?= '1' then
          g := (who => i, at => now, prio => prio(i) = '1');
          grants.push(g);
        end if;
      end loop;
      report kind & " req=" & to_string(req) & " gnt=" & to_hstring(gnt) & " last=" & integer'image(last);
    end if;
  end process;

  -- How long each requester waits at most; each process drives its own element.
  starve_gen : for i in 0 to N - 1 generate
    process (clk)
      variable waiting : natural := 0;
    begin
      if rising_edge(clk) and rst = '0' then
        if req(i) = '1' and gnt(i) = '0' then
          waiting := waiting + 1;
          if waiting > worst_wait(i) then
            worst_wait(i) <= waiting;
          end if;
        else
          waiting := 0;
        end if;
      end if;
    end process;
  end generate;

  stim : process
    type pattern_t is array (natural range <>) of vec_t;
    constant PATTERNS : pattern_t := ("1111", "1010", "0101", "0000", "1001", "1111");
    variable tally : natural;
    variable g : grant_rec_t;
    variable sel : natural;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for p in PATTERNS'range loop
      req <= PATTERNS(p);
      for k in 1 to 3 loop
        wait until falling_edge(clk);
      end loop;
      counts.push(grants.size);
    end loop;
    -- A priority line for requester 2.
    prio <= "0100";
    req <= "1111";
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    prio <= "0000";
    -- Requester 1 stuck at '1' from outside.
    req <= "1000";
    req(1) <= force '1';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    req(1) <= release;
    wait until falling_edge(clk);
    req <= "0000";
    wait until falling_edge(clk);

    report "grant counts per pattern " & counts.dump;
    tally := 0;
    while grants.size > 0 loop
      g := grants.pop;
      sel := 1 when g.prio else 0;
      with g.who select tally :=
        tally + 10 + sel when 1,
        tally + 20 + sel when 2,
        tally + 30 + sel when 3,
        tally + sel when others;
      if grants.size < 4 then
        report "grant " & grant_image(g);
      end if;
    end loop;
    report "tally " & integer'image(tally) & " cycles " & integer'image(cycle);
    for i in worst_wait'range loop
      report "requester " & integer'image(i) & " waited at most " & integer'image(worst_wait(i)) & " cycles";
    end loop;
    running <= false;
    -- The tally above is not the one the reference gave: stop with an error status.
    std.env.stop(1);
    wait;
  end process;
end architecture;
