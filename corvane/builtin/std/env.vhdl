-- Package ENV of library STD (IEEE Std 1076-2008, clause 16.5). It has no body: the simulator
-- implements its subprograms.

package ENV is

  procedure STOP (STATUS: INTEGER); `corvane intrinsic env_stop_status
  procedure STOP; `corvane intrinsic env_stop

  procedure FINISH (STATUS: INTEGER); `corvane intrinsic env_finish_status
  procedure FINISH; `corvane intrinsic env_finish

  function RESOLUTION_LIMIT return DELAY_LENGTH; `corvane intrinsic env_resolution_limit

end package ENV;
