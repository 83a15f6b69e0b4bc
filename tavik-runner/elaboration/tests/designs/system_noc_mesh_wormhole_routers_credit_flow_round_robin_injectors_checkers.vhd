-- A network on chip: a mesh of routers made by nested generates, joined by links of record flits with
-- credit flow control. Each router buffers every input, routes X then Y, holds an output from a head
-- flit to its tail (wormhole) and gives free outputs by round-robin arbiters. Every node has an injector
-- sending packets to other nodes and a checker that verifies destination, order and payload of what
-- arrives; the bench checks the counts, that the network drains and that every credit comes back.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package noc_pkg is
  type dir_t is (NORTH, EAST, SOUTH, WEST, LOCAL);
  type flit_kind_t is (HEAD, MIDDLE, TAIL);
  subtype coord_t is natural range 0 to 15;

  type flit_t is record
    valid : std_logic;
    kind  : flit_kind_t;
    dst_x : coord_t;
    dst_y : coord_t;
    src   : natural range 0 to 255;
    seq   : natural range 0 to 255;
    stamp : natural;
    data  : std_logic_vector(15 downto 0);
  end record;
  constant NO_FLIT : flit_t := (valid => '0', kind => MIDDLE, dst_x => 0, dst_y => 0, src => 0, seq => 0,
                                stamp => 0, data => (others => '0'));

  type flit_array_t is array (dir_t) of flit_t;
  type credit_array_t is array (dir_t) of std_logic;
  constant NO_FLITS : flit_array_t := (others => NO_FLIT);
  constant NO_CREDITS : credit_array_t := (others => '0');

  type mesh_flits_t is array (natural range <>, natural range <>) of flit_array_t;
  type mesh_credits_t is array (natural range <>, natural range <>) of credit_array_t;
  type count_array_t is array (natural range <>) of natural;

  -- The output a flit for (dx, dy) takes at router (x, y): first along X, then along Y.
  function xy_route(x, y, dx, dy : coord_t) return dir_t;
  function opposite(d : dir_t) return dir_t;

  -- Traffic pattern: the k-th packet of node n goes to another node, never to n itself.
  function pick_dest(n, k, nodes : natural) return natural;
  function packet_length(n, k : natural) return positive;
  function payload(src, seq, index : natural) return std_logic_vector;
  function packets_for(dest, nodes, per_node : natural) return natural;
end package;

package body noc_pkg is
  function xy_route(x, y, dx, dy : coord_t) return dir_t is
  begin
    if dx > x then
      return EAST;
    elsif dx < x then
      return WEST;
    elsif dy > y then
      return SOUTH;
    elsif dy < y then
      return NORTH;
    else
      return LOCAL;
    end if;
  end function;

  function opposite(d : dir_t) return dir_t is
  begin
    case d is
      when NORTH => return SOUTH;
      when SOUTH => return NORTH;
      when EAST => return WEST;
      when WEST => return EAST;
      when LOCAL => return LOCAL;
    end case;
  end function;

  function pick_dest(n, k, nodes : natural) return natural is
  begin
    return (n + 1 + (k * 5 + n * 3) mod (nodes - 1)) mod nodes;
  end function;

  function packet_length(n, k : natural) return positive is
  begin
    return 2 + (n + 2 * k) mod 4;
  end function;

  function payload(src, seq, index : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned((src * 251 + seq * 17 + index * 3 + 5) mod 65536, 16));
  end function;

  function packets_for(dest, nodes, per_node : natural) return natural is
    variable total : natural := 0;
  begin
    for n in 0 to nodes - 1 loop
      for k in 0 to per_node - 1 loop
        if pick_dest(n, k, nodes) = dest then
          total := total + 1;
        end if;
      end loop;
    end loop;
    return total;
  end function;
end package body;

-- Round-robin arbiter: grants the first requester after the last one granted.
library ieee;
use ieee.std_logic_1164.all;

entity rr_arbiter is
  generic (N : positive);
  port (
    clk   : in std_logic;
    req   : in std_logic_vector(0 to N - 1);
    grant : out natural range 0 to N);      -- N: none
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
  signal chosen : natural range 0 to N;
begin
  process (all)
    variable candidate : natural range 0 to N - 1;
  begin
    chosen <= N;
    for step in 1 to N loop
      candidate := (last + step) mod N;
      if req(candidate) = '1' then
        chosen <= candidate;
        exit;
      end if;
    end loop;
  end process;

  process (clk)
  begin
    if rising_edge(clk) and chosen /= N then
      last <= chosen;
    end if;
  end process;

  grant <= chosen;
end architecture;

-- A mesh router with an input buffer of DEPTH flits per direction.
library ieee;
use ieee.std_logic_1164.all;
use work.noc_pkg.all;

entity router is
  generic (X, Y : coord_t; DEPTH : positive := 4);
  port (
    clk, rst   : in std_logic;
    in_flit    : in flit_array_t;
    credit_ret : out credit_array_t;   -- one pulse per flit leaving an input buffer
    out_flit   : out flit_array_t;
    credit_in  : in credit_array_t;    -- one pulse per slot freed downstream
    idle       : out boolean;
    forwarded  : out natural);
end entity;

architecture rtl of router is
  constant NONE : natural := 5;
  subtype port_t is natural range 0 to 4;
  type buffer_t is array (0 to DEPTH - 1) of flit_t;
  type buffers_t is array (dir_t) of buffer_t;
  type index_array_t is array (dir_t) of natural range 0 to DEPTH - 1;
  type fill_array_t is array (dir_t) of natural range 0 to DEPTH;
  type owner_array_t is array (dir_t) of natural range 0 to NONE;
  type grant_array_t is array (dir_t) of natural range 0 to 5;
  type request_matrix_t is array (dir_t) of std_logic_vector(0 to 4);

  signal buffers : buffers_t;
  signal first : index_array_t := (others => 0);
  signal fill : fill_array_t := (others => 0);
  signal owner : owner_array_t := (others => NONE);
  signal credits : fill_array_t := (others => DEPTH);
  signal requests : request_matrix_t;
  signal grants : grant_array_t;
  signal count : natural := 0;

  function dir_of(p : port_t) return dir_t is
  begin
    return dir_t'val(p);
  end function;
begin
  -- An input asks for the output its front head flit routes to, while that output is free.
  process (all)
    variable front : flit_t;
    variable target : dir_t;
  begin
    requests <= (others => (others => '0'));
    for i in dir_t loop
      if fill(i) /= 0 then
        front := buffers(i)(first(i));
        if front.kind = HEAD then
          target := xy_route(X, Y, front.dst_x, front.dst_y);
          if owner(target) = NONE then
            requests(target)(dir_t'pos(i)) <= '1';
          end if;
        end if;
      end if;
    end loop;
  end process;

  arbiters : for o in dir_t generate
    arbiter : entity work.rr_arbiter generic map (N => 5)
      port map (clk => clk, req => requests(o), grant => grants(o));
  end generate;

  process (clk)
    variable next_first : index_array_t;
    variable next_fill : fill_array_t;
    variable next_owner : owner_array_t;
    variable next_credits : fill_array_t;
    variable source : dir_t;
    variable flit : flit_t;
    variable sent : natural;
    variable slot : natural range 0 to DEPTH - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        first <= (others => 0);
        fill <= (others => 0);
        owner <= (others => NONE);
        credits <= (others => DEPTH);
        out_flit <= NO_FLITS;
        credit_ret <= NO_CREDITS;
        count <= 0;
      else
        next_first := first;
        next_fill := fill;
        next_owner := owner;
        next_credits := credits;
        sent := 0;
        credit_ret <= NO_CREDITS;
        for o in dir_t loop
          if next_owner(o) = NONE and grants(o) /= NONE then
            next_owner(o) := grants(o);
          end if;
          out_flit(o) <= NO_FLIT;
          if next_owner(o) /= NONE then
            source := dir_of(next_owner(o));
            if next_fill(source) /= 0 and next_credits(o) /= 0 then
              flit := buffers(source)(next_first(source));
              out_flit(o) <= flit;
              next_first(source) := (next_first(source) + 1) mod DEPTH;
              next_fill(source) := next_fill(source) - 1;
              next_credits(o) := next_credits(o) - 1;
              credit_ret(source) <= '1';
              sent := sent + 1;
              if flit.kind = TAIL then
                next_owner(o) := NONE;
              end if;
            end if;
          end if;
          if credit_in(o) = '1' then
            next_credits(o) := next_credits(o) + 1;
          end if;
        end loop;
        for i in dir_t loop
          if in_flit(i).valid = '1' then
            assert next_fill(i) < DEPTH
              report "router (" & integer'image(X) & "," & integer'image(Y) & ") input "
                     & dir_t'image(i) & " overflows: a sender ignored its credits"
              severity failure;
            slot := (next_first(i) + next_fill(i)) mod DEPTH;
            buffers(i)(slot) <= in_flit(i);
            next_fill(i) := next_fill(i) + 1;
          end if;
        end loop;
        first <= next_first;
        fill <= next_fill;
        owner <= next_owner;
        credits <= next_credits;
        count <= count + sent;
      end if;
    end if;
  end process;

  idle <= fill = (dir_t => 0) and owner = (dir_t => NONE) and credits = (dir_t => DEPTH);
  forwarded <= count;
end architecture;

-- Injector: sends PACKETS packets of varying length into its router's local input, within its credits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.noc_pkg.all;

entity injector is
  generic (NODE, NODES, MESH_W, PACKETS : natural; DEPTH : positive := 4);
  port (
    clk, rst : in std_logic;
    now      : in natural;
    flit     : out flit_t;
    credit   : in std_logic;
    done     : out boolean);
end entity;

architecture behav of injector is
begin
  process
    variable credits : natural range 0 to DEPTH := DEPTH;
    type seq_array_t is array (0 to NODES - 1) of natural;
    variable seqs : seq_array_t := (others => 0);
    variable dest, len : natural;
    variable f : flit_t;

    procedure tick is
    begin
      wait until rising_edge(clk);
      if credit = '1' then
        credits := credits + 1;
      end if;
    end procedure;
  begin
    flit <= NO_FLIT;
    done <= false;
    wait until rst = '0';
    for k in 0 to PACKETS - 1 loop
      dest := pick_dest(NODE, k, NODES);
      len := packet_length(NODE, k);
      for gap in 1 to (NODE + k) mod 3 loop
        flit <= NO_FLIT;
        tick;
      end loop;
      for index in 0 to len - 1 loop
        flit <= NO_FLIT;
        while credits = 0 loop
          tick;
        end loop;
        f := (valid => '1', kind => MIDDLE, dst_x => dest mod MESH_W, dst_y => dest / MESH_W, src => NODE,
              seq => seqs(dest), stamp => now, data => payload(NODE, seqs(dest), index));
        if index = 0 then
          f.kind := HEAD;
        elsif index = len - 1 then
          f.kind := TAIL;
        end if;
        flit <= f;
        credits := credits - 1;
        tick;
      end loop;
      seqs(dest) := seqs(dest) + 1;
    end loop;
    flit <= NO_FLIT;
    done <= true;
    -- keep counting the credits that come back, so that the bench can tell they all did
    loop
      tick;
      assert credits <= DEPTH report "injector " & integer'image(NODE) & ": too many credits" severity failure;
    end loop;
  end process;
end architecture;

-- Checker: takes every flit its router delivers, returns a credit for each and checks the packets.
library ieee;
use ieee.std_logic_1164.all;
use work.noc_pkg.all;

entity checker is
  generic (NODE, NODES, MESH_W, EXPECTED : natural);
  port (
    clk, rst : in std_logic;
    now      : in natural;
    flit     : in flit_t;
    credit   : out std_logic;
    received : out natural;
    worst    : out natural;
    errors   : out natural);
end entity;

architecture behav of checker is
  type seq_array_t is array (0 to NODES - 1) of natural;
begin
  process (clk)
    variable next_seq : seq_array_t := (others => 0);
    variable in_packet : boolean := false;
    variable index : natural := 0;
    variable packets, latest, bad : natural := 0;
    variable src, seq : natural;

    procedure fail(what : string) is
    begin
      report "node " & integer'image(NODE) & ": " & what & " (flit " & integer'image(index) & " from "
             & integer'image(flit.src) & ")" severity error;
      bad := bad + 1;
    end procedure;
  begin
    if rising_edge(clk) then
      credit <= '0';
      if rst = '0' and flit.valid = '1' then
        credit <= '1';
        if flit.dst_x + flit.dst_y * MESH_W /= NODE then
          fail("flit for another node");
        end if;
        if flit.kind = HEAD then
          if in_packet then
            fail("head inside a packet");
          end if;
          in_packet := true;
          index := 0;
          src := flit.src;
          seq := flit.seq;
          if seq /= next_seq(src) then
            fail("packet " & integer'image(seq) & " out of order, expected " & integer'image(next_seq(src)));
          end if;
          next_seq(src) := seq + 1;
          if now - flit.stamp > latest then
            latest := now - flit.stamp;
          end if;
        elsif not in_packet then
          fail("body outside a packet");
        elsif flit.src /= src then
          fail("flits of two packets interleaved");
        end if;
        if flit.data /= payload(src, seq, index) then
          fail("payload");
        end if;
        index := index + 1;
        if flit.kind = TAIL then
          in_packet := false;
          packets := packets + 1;
        end if;
      end if;
      received <= packets;
      worst <= latest;
      errors <= bad;
    end if;
  end process;
end architecture;

-- The mesh: W x H routers joined to their neighbours; edges tie off with no flits and no credits.
library ieee;
use ieee.std_logic_1164.all;
use work.noc_pkg.all;

entity mesh is
  generic (W, H : positive; DEPTH : positive := 4);
  port (
    clk, rst     : in std_logic;
    local_in     : in mesh_flits_t(0 to W - 1, 0 to H - 1);
    local_credit : out mesh_credits_t(0 to W - 1, 0 to H - 1);
    local_out    : out mesh_flits_t(0 to W - 1, 0 to H - 1);
    local_ret    : in mesh_credits_t(0 to W - 1, 0 to H - 1);
    idle         : out boolean;
    forwarded    : out natural);
end entity;

architecture structural of mesh is
  signal tx : mesh_flits_t(0 to W - 1, 0 to H - 1);
  signal ret : mesh_credits_t(0 to W - 1, 0 to H - 1);
  type idle_grid_t is array (0 to W - 1, 0 to H - 1) of boolean;
  type count_grid_t is array (0 to W - 1, 0 to H - 1) of natural;
  signal idles : idle_grid_t;
  signal counts : count_grid_t;
begin
  columns : for x in 0 to W - 1 generate
    rows : for y in 0 to H - 1 generate
      signal rx : flit_array_t;
      signal credit_in : credit_array_t;
    begin
      to_north : if y > 0 generate
        rx(NORTH) <= tx(x, y - 1)(SOUTH);
        credit_in(NORTH) <= ret(x, y - 1)(SOUTH);
      else generate
        rx(NORTH) <= NO_FLIT;
        credit_in(NORTH) <= '0';
      end generate;
      to_south : if y < H - 1 generate
        rx(SOUTH) <= tx(x, y + 1)(NORTH);
        credit_in(SOUTH) <= ret(x, y + 1)(NORTH);
      else generate
        rx(SOUTH) <= NO_FLIT;
        credit_in(SOUTH) <= '0';
      end generate;
      to_west : if x > 0 generate
        rx(WEST) <= tx(x - 1, y)(EAST);
        credit_in(WEST) <= ret(x - 1, y)(EAST);
      else generate
        rx(WEST) <= NO_FLIT;
        credit_in(WEST) <= '0';
      end generate;
      to_east : if x < W - 1 generate
        rx(EAST) <= tx(x + 1, y)(WEST);
        credit_in(EAST) <= ret(x + 1, y)(WEST);
      else generate
        rx(EAST) <= NO_FLIT;
        credit_in(EAST) <= '0';
      end generate;
      rx(LOCAL) <= local_in(x, y)(LOCAL);
      credit_in(LOCAL) <= local_ret(x, y)(LOCAL);

      node : entity work.router generic map (X => x, Y => y, DEPTH => DEPTH)
        port map (clk => clk, rst => rst, in_flit => rx, credit_ret => ret(x, y), out_flit => tx(x, y),
                  credit_in => credit_in, idle => idles(x, y), forwarded => counts(x, y));

      local_out(x, y) <= tx(x, y);
      local_credit(x, y) <= ret(x, y);
    end generate;
  end generate;

  process (all)
    variable all_idle : boolean;
    variable total : natural;
  begin
    all_idle := true;
    total := 0;
    for x in 0 to W - 1 loop
      for y in 0 to H - 1 loop
        all_idle := all_idle and idles(x, y);
        total := total + counts(x, y);
      end loop;
    end loop;
    idle <= all_idle;
    forwarded <= total;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.noc_pkg.all;

entity tb is
  generic (W : positive := 4; H : positive := 4; PACKETS : positive := 10; DEPTH : positive := 2);
end entity;

architecture bench of tb is
  constant NODES : positive := W * H;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal now : natural := 0;
  signal stop : boolean := false;
  signal local_in, local_out : mesh_flits_t(0 to W - 1, 0 to H - 1) := (others => (others => NO_FLITS));
  signal local_credit, local_ret : mesh_credits_t(0 to W - 1, 0 to H - 1) := (others => (others => NO_CREDITS));
  signal idle : boolean;
  signal forwarded : natural;
  type bool_array_t is array (0 to NODES - 1) of boolean;
  signal sent : bool_array_t;
  signal received, worst, errors : count_array_t(0 to NODES - 1);
begin
  clk <= not clk after 5 ns when not stop;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      now <= now + 1;
    end if;
  end process;

  net : entity work.mesh generic map (W => W, H => H, DEPTH => DEPTH)
    port map (clk => clk, rst => rst, local_in => local_in, local_credit => local_credit,
              local_out => local_out, local_ret => local_ret, idle => idle, forwarded => forwarded);

  nodes_x : for x in 0 to W - 1 generate
    nodes_y : for y in 0 to H - 1 generate
      constant N : natural := y * W + x;
    begin
      src : entity work.injector
        generic map (NODE => N, NODES => NODES, MESH_W => W, PACKETS => PACKETS, DEPTH => DEPTH)
        port map (clk => clk, rst => rst, now => now, flit => local_in(x, y)(LOCAL),
                  credit => local_credit(x, y)(LOCAL), done => sent(N));
      sink : entity work.checker
        generic map (NODE => N, NODES => NODES, MESH_W => W, EXPECTED => packets_for(N, NODES, PACKETS))
        port map (clk => clk, rst => rst, now => now, flit => local_out(x, y)(LOCAL),
                  credit => local_ret(x, y)(LOCAL), received => received(N), worst => worst(N),
                  errors => errors(N));
    end generate;
  end generate;

  control : process
    variable all_sent, all_received : boolean;
    variable total, flits_expected, worst_all, bad : natural;
    variable line : string(1 to 3 * NODES);
  begin
    wait for 22 ns;
    rst <= '0';
    loop
      wait until rising_edge(clk);
      all_sent := true;
      all_received := true;
      for n in 0 to NODES - 1 loop
        all_sent := all_sent and sent(n);
        all_received := all_received and received(n) = packets_for(n, NODES, PACKETS);
      end loop;
      exit when all_sent and all_received;
      assert now < 5000 report "network did not deliver every packet" severity failure;
    end loop;
    -- the last credits travel back
    for i in 1 to 4 loop
      wait until rising_edge(clk);
    end loop;
    assert idle report "network not idle or credits missing after the traffic" severity error;
    total := 0;
    worst_all := 0;
    bad := 0;
    for n in 0 to NODES - 1 loop
      total := total + received(n);
      bad := bad + errors(n);
      if worst(n) > worst_all then
        worst_all := worst(n);
      end if;
      line(3 * n + 1 to 3 * n + 3) := (' ', character'val(character'pos('0') + received(n) / 10),
                                       character'val(character'pos('0') + received(n) mod 10));
    end loop;
    flits_expected := 0;
    for n in 0 to NODES - 1 loop
      for k in 0 to PACKETS - 1 loop
        flits_expected := flits_expected + packet_length(n, k);
      end loop;
    end loop;
    assert total = NODES * PACKETS report "delivered " & integer'image(total) severity error;
    assert bad = 0 report integer'image(bad) & " checker errors" severity error;
    report "packets per node:" & line;
    report "delivered " & integer'image(total) & " packets, " & integer'image(flits_expected)
           & " flits, " & integer'image(forwarded) & " router hops, worst latency "
           & integer'image(worst_all) & " cycles, done at cycle " & integer'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
